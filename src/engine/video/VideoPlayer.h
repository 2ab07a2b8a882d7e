/*
 * Declares a component that plays a clip into a texture; nothing is decoded until SetTargetTexture
 * has supplied one.
 */
#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

// The type is incomplete here, so the constructor and destructor are defined in the source file,
// where unique_ptr can delete it.
class TheoraDecoder;

/// Plays a clip into a render target, in real time.
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

private:
    void OnValidate() override;
    void Update() override;

    bool Advance();

    const VideoClip* _clip = nullptr;
    bool _loop = true;
    std::shared_ptr<RenderTexture> _target;
    std::unique_ptr<TheoraDecoder> _decoder;
    // At zero or below a frame is due, so the first one shows at the first update with a target.
    float _untilNextFrame = 0.0f;  // seconds
    int _framesShown = 0;
};

}  // namespace engine
