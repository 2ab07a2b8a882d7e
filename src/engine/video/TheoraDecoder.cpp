/*
 * Decodes an Ogg Theora clip held in memory, one frame at a time. The constructor hands over all
 * the bytes and reads the headers, which leaves the first frame's packet waiting in _packet.
 * NextFrame decodes the waiting packet and fetches the one after it. Picture converts the frame
 * decoded last, so it needs an open decoder and an earlier NextFrame that succeeded.
 */
#include "engine/video/TheoraDecoder.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// The sample of a plane, which may be coarser than the frame, at a pixel of the frame.
int SampleAt(const th_img_plane& plane, const th_img_plane& frame, int x, int y) {
    const ptrdiff_t row = y * plane.height / frame.height;
    // In a plane 320 wide for a frame of 640, pixel 101 reads sample 101 * 320 / 640 = 50.
    return plane.data[row * plane.stride + x * plane.width / frame.width];
}

uint8_t ToByte(int fixedPoint) {
    // Adding 128 rounds to the nearest: 383 gives 1 and 384 gives 2.
    return static_cast<uint8_t>(std::clamp((fixedPoint + 128) / 256, 0, 255));
}

}  // namespace

TheoraDecoder::TheoraDecoder(std::string_view bytes) {
    // Set up even for empty input, because the destructor clears both states in any case.
    ogg_sync_init(&_sync);
    th_info_init(&_info);
    if (bytes.empty()) return;
    const auto size = static_cast<long>(bytes.size());
    std::memcpy(ogg_sync_buffer(&_sync, size), bytes.data(), bytes.size());
    ogg_sync_wrote(&_sync, size);

    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    int header = 1;  // 0 once the packet is the first frame, below 0 for one that is not Theora
    while (header > 0 && NextPacket()) header = th_decode_headerin(&_info, &comment, &setup, &_packet);
    if (header == 0) _context = th_decode_alloc(&_info, setup);
    // The setup serves only to create the context and must be freed whether or not that happened.
    th_setup_free(setup);
    th_comment_clear(&comment);
}

TheoraDecoder::~TheoraDecoder() {
    th_decode_free(_context);
    th_info_clear(&_info);
    if (_hasStream) ogg_stream_clear(&_stream);
    ogg_sync_clear(&_sync);
}

float TheoraDecoder::FrameLength() const {
    return static_cast<float>(_info.fps_denominator) / static_cast<float>(_info.fps_numerator);
}

bool TheoraDecoder::NextPacket() {
    _hasPacket = false;
    while (!_hasStream || ogg_stream_packetout(&_stream, &_packet) != 1) {
        ogg_page page;
        // All the bytes were handed over at once, so having no further page means the end or
        // damaged data. AtEnd tells them apart by the last-page mark.
        if (ogg_sync_pageout(&_sync, &page) != 1) return false;
        // The first page's serial number chooses the stream; libogg refuses pages that carry
        // another.
        if (!_hasStream) _hasStream = ogg_stream_init(&_stream, ogg_page_serialno(&page)) == 0;
        ogg_stream_pagein(&_stream, &page);
        _sawLastPage = ogg_page_eos(&page) != 0;
    }
    _hasPacket = true;
    return true;
}

bool TheoraDecoder::NextFrame() {
    if (!IsOpen() || !_hasPacket) return false;
    // A positive result marks a repeat of the previous frame and counts as a frame too.
    const bool decoded = th_decode_packetin(_context, &_packet, nullptr) >= 0;
    // Fetched only after decoding, as it overwrites _packet. Reading ahead makes AtEnd true right
    // after the last frame.
    NextPacket();
    return decoded;
}

std::vector<uint8_t> TheoraDecoder::Picture(int width, int height) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_context, planes);
    // Filling with 255 makes the picture opaque; the loop writes only the three colors.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
    uint8_t* pixel = rgba.data();
    for (int row = 0; row < height; ++row) {
        // The visible picture may be a part of the coded frame, hence the offset. A picture 480
        // high shown in 240 rows takes row 10 from pic_y + 20.
        const auto y = static_cast<int>(_info.pic_y + row * _info.pic_height / height);
        for (int column = 0; column < width; ++column, pixel += 4) {
            const auto x = static_cast<int>(_info.pic_x + column * _info.pic_width / width);
            // ITU-R BT.601, in 256ths.
            const int luma = 298 * (SampleAt(planes[0], planes[0], x, y) - 16);
            const int blue = SampleAt(planes[1], planes[0], x, y) - 128;
            const int red = SampleAt(planes[2], planes[0], x, y) - 128;
            pixel[0] = ToByte(luma + 409 * red);
            pixel[1] = ToByte(luma - 100 * blue - 208 * red);
            pixel[2] = ToByte(luma + 516 * blue);
        }
    }
    return rgba;
}

}  // namespace engine
