/*
 * Awake joins the video player to the image on this object through a render texture, and OnClick,
 * published as an operation for content to call, passes the app id to the store link.
 */
#include "game/services/AdsVideoPlayer.h"

#include "engine/content/Fields.h"
#include "engine/online/StoreLink.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace game {

void AdsVideoPlayer::Describe(Fields<AdsVideoPlayer>& fields) {
    fields.Setting("videoplayer", &AdsVideoPlayer::_videoplayer);
    fields.Setting("storeLink", &AdsVideoPlayer::_storeLink);
    fields.Setting("appId", &AdsVideoPlayer::_appId);
    fields.Operation("OnClick", &AdsVideoPlayer::OnClick);
}

void AdsVideoPlayer::OnValidate() {
    if (!_videoplayer) throw ContentError("it has no videoplayer");
    if (_storeLink == nullptr) throw ContentError("it has no store link");
}

void AdsVideoPlayer::Awake() {
    constexpr int kPixels = 120;
    // Both sides share this one texture: the player draws into it and the RawImage shows it.
    const auto renderTexture = std::make_shared<RenderTexture>(kPixels, kPixels);
    _videoplayer->SetTargetTexture(renderTexture);
    RequireComponent<RawImage>().SetTexture(renderTexture);
}

void AdsVideoPlayer::OnClick() const {
    _storeLink->Open(_appId);
}

}  // namespace game
