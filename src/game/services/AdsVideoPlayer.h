#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace engine {
class StoreLink;
class VideoPlayer;
}  // namespace engine

namespace game {

/// A tile that plays a promotional clip and, when tapped, opens the promoted app's page in the store.
class AdsVideoPlayer : public Component {
public:
    static void Describe(Fields<AdsVideoPlayer>& fields);

    void OnClick() const;

private:
    void OnValidate() override;
    void Awake() override;

    Ref<VideoPlayer> _videoplayer;
    const StoreLink* _storeLink = nullptr;
    std::string _appId;
};

}  // namespace game
