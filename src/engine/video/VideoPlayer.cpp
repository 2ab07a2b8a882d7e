/*
 * Counts down in real time and, when a frame is due, decodes it and copies it into the target at
 * the target's size. OnValidate makes the decoder that Update relies on.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/video/TheoraDecoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Setting("clip", &VideoPlayer::_clip);
    fields.Setting("loop", &VideoPlayer::_loop);
    fields.State("framesShown", &VideoPlayer::_framesShown);
}

void VideoPlayer::OnValidate() {
    if (_clip == nullptr) throw ContentError("it has no clip");
    _decoder = std::make_unique<TheoraDecoder>(_clip->Bytes());
    if (!_decoder->IsOpen()) throw ContentError(_clip->Id() + " is not a Theora video");
}

// At most one frame is decoded at a time: after a stall the clip goes on from where it was.
void VideoPlayer::Update() {
    _untilNextFrame -= Time::RealDelta();
    if (!_target || _untilNextFrame > 0.0f || !Advance()) return;
    // Lateness carries over: 0.01 seconds late with frames of 0.04, the next is due in 0.03. A
    // delay longer than a frame is dropped.
    _untilNextFrame = std::max(_untilNextFrame + _decoder->FrameLength(), 0.0f);
    _target->SetPixels(_decoder->Picture(_target->Width(), _target->Height()));
    ++_framesShown;
}

bool VideoPlayer::Advance() {
    if (_decoder->NextFrame()) return true;
    if (!_loop) return false;
    // A decoder only reads forwards, so looping takes a new one.
    _decoder = std::make_unique<TheoraDecoder>(_clip->Bytes());
    return _decoder->NextFrame();
}

}  // namespace engine
