/*
 * Decides by one setting which panel a scene's container gives out as IEventMenuPanel.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/events/menu/EventsPanelUIController.h"
#include "game/events/menu/OtherModesEventsPreviewer.h"

namespace game {

/// Binds the scene's events panel: the previewer in a mode's scene, the list in the main menu.
class EventsUIInstaller : public Installer {
public:
    static void Describe(Fields<EventsUIInstaller>& fields) {
        fields.Setting("isOtherModeScene", &EventsUIInstaller::_isOtherModeScene);
        fields.Setting("eventsMenuUIController", &EventsUIInstaller::_eventsMenuUIController);
        fields.Setting("otherModesEventsPreviewer", &EventsUIInstaller::_otherModesEventsPreviewer);
    }

    void InstallBindings(Container& container) override {
        // Just the reference of the chosen branch is read. With the default of false, the
        // container is given the EventsPanelUIController.
        if (_isOtherModeScene) {
            container.Bind<IEventMenuPanel>().ToObject(_otherModesEventsPreviewer);
        } else {
            container.Bind<IEventMenuPanel>().ToObject(_eventsMenuUIController);
        }
    }

private:
    bool _isOtherModeScene = false;
    // Despite the name, this refers to the panel that fills the list, not to the
    // EventsMenuUIController component, which that panel refers to itself.
    Ref<EventsPanelUIController> _eventsMenuUIController;
    Ref<OtherModesEventsPreviewer> _otherModesEventsPreviewer;
};

}  // namespace game
