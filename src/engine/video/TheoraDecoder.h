#pragma once

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Reads the frames of one clip from start to end.
class TheoraDecoder {
public:
    explicit TheoraDecoder(std::string_view bytes);
    TheoraDecoder(const TheoraDecoder&) = delete;
    TheoraDecoder& operator=(const TheoraDecoder&) = delete;
    ~TheoraDecoder();

    /// False when the bytes do not begin with Theora's headers.
    bool IsOpen() const { return _context != nullptr; }
    float FrameLength() const;

    /// False at the end of the clip, or at a frame that cannot be decoded.
    bool NextFrame();
    /// Whether every packet has been read, up to the one that the clip marks as its last.
    bool AtEnd() const { return !_hasPacket && _sawLastPage; }

    /// The current frame, scaled to that size, as red, green, blue and alpha bytes in rows from the top.
    std::vector<uint8_t> Picture(int width, int height) const;

private:
    bool NextPacket();

    ogg_sync_state _sync{};
    ogg_stream_state _stream{};
    ogg_packet _packet{};
    bool _hasStream = false;
    bool _hasPacket = false;
    bool _sawLastPage = false;
    th_info _info{};
    th_dec_ctx* _context = nullptr;
};

}  // namespace engine
