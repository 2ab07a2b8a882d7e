/*
 * Holds the picture and two texts that the cards and the big popup read from an event, filled in
 * from settings that Describe ties to the fields.
 */
#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "game/core/NeededSettings.h"
#include "game/core/Prelude.h"

namespace game {

/// An event's picture and texts.
class EventUIDataSO : public Asset {
public:
    static void Describe(Fields<EventUIDataSO>& fields) {
        fields.Setting("eventSprite", &EventUIDataSO::_eventSprite);
        fields.Setting("description1", &EventUIDataSO::_description1);
        fields.Setting("description2", &EventUIDataSO::_description2);
    }

    const Sprite* EventSprite() const { return _eventSprite; }
    const std::string& Description1() const { return _description1; }
    const std::string& Description2() const { return _description2; }

private:
    // The descriptions are left out of the check, so an asset with a sprite and two empty texts
    // still passes.
    void OnValidate() override { RequireSettings({{"eventSprite", _eventSprite}}); }

    const Sprite* _eventSprite = nullptr;
    std::string _description1;
    std::string _description2;
};

}  // namespace game
