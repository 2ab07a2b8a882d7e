/*
 * Reads a clip into memory and decodes it once from start to end, so that a broken file fails on
 * loading and not during play.
 */
#include "engine/video/VideoClip.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFile.h"
#include "engine/video/TheoraDecoder.h"

namespace engine {

VideoClip::VideoClip(const std::filesystem::path& file) : _bytes(ReadTextFile(file)) {
    TheoraDecoder decoder(_bytes);
    if (!decoder.IsOpen()) throw ContentError("not an Ogg Theora clip");
    int frames = 0;
    while (decoder.NextFrame()) ++frames;
    // NextFrame also returns false at a bad frame, so AtEnd must confirm that the loop stopped at
    // the real end.
    if (frames == 0 || !decoder.AtEnd()) throw ContentError("the clip cannot be decoded to its end");
}

}  // namespace engine
