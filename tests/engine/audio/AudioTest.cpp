/*
 * Checks which clips the audio output reports as played, and that playing works both with and
 * without a sound device.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using AudioTest = testing_support::EngineTest;

// Both sources ask for "thud" in the same instant, so it is reported once. The click is another
// clip and passes, the null clip is ignored, and after 0.1 seconds "thud" may sound again.
TEST_F(AudioTest, SourcesPlayOnActivationAndRequestButNotTwiceInAnInstant) {
    const Object listener;
    std::vector<std::string> played;
    AudioOutput::Get().Played.Add(&listener, [&](const AudioClip& clip) { played.push_back(clip.Id()); });

    const std::string source = R"({"components": {"AudioSource": {"clip": "thud", "playOnAwake": true}}})";
    Build(source);
    AudioSource& second = *Build(source).GetComponent<AudioSource>();
    second.PlayOneShot(ShippedContent().Find<AudioClip>("click"));
    second.PlayOneShot(nullptr);
    Seconds(0.1);
    second.Play();
    EXPECT_EQ(played, (std::vector<std::string>{"sounds/thud", "sounds/click", "sounds/thud"}));
}

TEST_F(AudioTest, EveryClipPlaysOnADeviceAndNoneIsMissedWithoutOne) {
    const std::vector<const AudioClip*> clips = ShippedContent().All<AudioClip>();
    for (const bool hasDevice : {false, true}) {
        Restart();
        // SDL reads this variable while the device is opened, so it is set just before Open and
        // cleared afterwards to leave later tests alone. The dummy driver needs no hardware.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
        AudioOutput::Get().Open(clips);
        unsetenv("SDL_AUDIODRIVER");
        // More clips than channels, so the oldest have to give way.
        for (int round = 0; round < 3; ++round) {
            for (const AudioClip* clip : clips) EXPECT_EQ(AudioOutput::Get().Play(*clip) != 0, hasDevice) << clip->Id();
            // The pause keeps the next round from counting as a repeat within the same instant.
            Seconds(0.1);
        }
    }
}

}  // namespace
}  // namespace engine
