/*
 * Checks video playback against the clip's own frames. The clip is decoded directly into lists of
 * red values, and the picture that a VideoPlayer draws into a texture is looked up among them,
 * which tells the number of the frame on show. Damaged bytes go straight to the decoder.
 */
#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/video/TheoraDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class VideoPlayerTest : public testing_support::EngineTest {
protected:
    static constexpr int kSide = 16;

    static const std::string& Clip() { return ShippedContent().Get<VideoClip>("trailer").Bytes(); }

    /// The red of each pixel, for each frame that the bytes hold.
    static std::vector<std::vector<int>> Decode(std::string_view bytes) {
        std::vector<std::vector<int>> frames;
        // Bytes that do not open give an empty list, and damaged ones give the frames up to the
        // point where NextFrame fails.
        for (TheoraDecoder decoder(bytes); decoder.IsOpen() && decoder.NextFrame();) {
            const std::vector<uint8_t> rgba = decoder.Picture(kSide, kSide);
            frames.emplace_back();
            for (size_t i = 0; i < rgba.size(); i += 4) frames.back().push_back(rgba[i]);
        }
        return frames;
    }

    static std::vector<int> Reds(const RenderTexture& target) {
        std::vector<int> reds;
        // Pixels go row by row, the order in which Decode lists them; otherwise no picture would
        // match a frame.
        for (int i = 0; i < kSide * kSide; ++i) reds.push_back(target.PixelAt(i % kSide, i / kSide).r);
        return reds;
    }

    static std::shared_ptr<RenderTexture> Play(bool loop) {
        auto target = std::make_shared<RenderTexture>(kSide, kSide);
        // Doubled braces are literal ones for fmt, and the bool is written as true or false, which
        // is valid JSON.
        Build(fmt::format(R"({{"components": {{"VideoPlayer": {{"clip": "trailer", "loop": {}}}}}}})", loop))
            .RequireComponent<VideoPlayer>()
            .SetTargetTexture(target);
        return target;
    }
};

TEST_F(VideoPlayerTest, PlaysAtTheClipsRateInRealTimeAndThenLoopsOrHoldsTheLastFrame) {
    const auto frames = Decode(Clip());
    const double frameLength = TheoraDecoder(Clip()).FrameLength();
    const auto looping = Play(true);
    const auto once = Play(false);
    const auto shownBy = [&](const RenderTexture& target) {
        // A picture that matches no frame gives frames.size(), not an error.
        return static_cast<double>(std::ranges::find(frames, Reds(target)) - frames.begin());
    };
    Time::SetScale(0);

    Seconds(30 * frameLength);
    EXPECT_NEAR(shownBy(*once), 30, 1);

    // One full clip length later the looping player is back near frame 30, while the other has run
    // out and holds its last frame.
    Seconds(static_cast<double>(frames.size()) * frameLength);
    EXPECT_NEAR(shownBy(*looping), 30, 1);
    EXPECT_EQ(Reds(*once), frames.back());
}

TEST_F(VideoPlayerTest, ADamagedClipEndsEarlyAndAMissingOneIsAContentError) {
    const size_t half = Decode(std::string_view(Clip()).substr(0, Clip().size() / 2)).size();
    EXPECT_GT(half, 0U);
    EXPECT_LT(half, Decode(Clip()).size());
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), Clip().substr(0, 100)}) {
        EXPECT_FALSE(TheoraDecoder(bytes).IsOpen());
    }
    EXPECT_THROW(AddContent("test/no_clip", R"({"components": {"VideoPlayer": {}}})"), ContentError);
}

}  // namespace
}  // namespace engine
