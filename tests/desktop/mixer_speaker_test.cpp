/*
 * Plays sounds and tunes through SDL_mixer on SDL's dummy and disk drivers, so that no sound card
 * is needed. Effects start in the background, so the tests wait for an expected number of voices
 * before they judge. They read SDL_mixer's own voice count and music position rather than asking
 * the speaker.
 */
#include "desktop/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "desktop/folders.h"
#include "desktop/limiter.h"
#include "support/game_test.h"

namespace shop::desktop {
namespace {

using MixerSpeakerTest = GameTest;

std::shared_ptr<Speaker> OpenOn(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return OpenSpeaker(Devices::Current().assetFolder);
}

/// Effects start once they are decoded, in the background.
int PlayingOnceDecoded(int expected) {
    // Waits up to about 2 seconds for the count, then 50 ms more so that a voice too many has time
    // to show.
    for (int wait = 0; wait < 200 && Mix_Playing(-1) != expected; ++wait) SDL_Delay(10);
    SDL_Delay(50);
    return Mix_Playing(-1);
}

TEST_F(MixerSpeakerTest, LimitsAndStopsTheVoicesOfEachGroup) {
    const auto mixer = OpenOn("dummy");
    // Of these four requests two may sound; with the single voice of the other group that makes 3.
    for (int request = 0; request < 4; ++request) mixer->PlayEffect("3倒数", 1, 2);
    mixer->PlayEffect("成功通关", 1, 1);
    EXPECT_EQ(PlayingOnceDecoded(3), 3);
    mixer->PlayEffect("3倒数", 1, 2);
    // Stopping ends both voices of the group and whatever the extra request left waiting; only the
    // other group plays on.
    mixer->StopEffect("3倒数");
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer->PlayEffect("pop", 1, 1);
    // Stopped right after the request, the effect must not start once it is decoded.
    mixer->StopEffect("pop");
    EXPECT_EQ(PlayingOnceDecoded(1), 1);
}

TEST_F(MixerSpeakerTest, HasEverySoundGroupAndNamesAMissingFile) {
    const auto mixer = OpenOn("dummy");
    for (const auto& [name, group] : Catalog::Current().soundGroups) {
        mixer->PlayEffect(name, 1, group.voices);
        PlayingOnceDecoded(1);
        mixer->StopEffect(name);
    }
    mixer->PlayTune("title");
    EXPECT_TRUE(Mix_PlayingMusic());
    mixer->PlayTune("nothing");
    mixer->PlayEffect("nothing", 1, 1);
    PlayingOnceDecoded(0);
    // The failed decoding is reported by a request that comes after it, so one more is made before
    // the errors are taken.
    mixer->PlayEffect("pop", 1, 1);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].ends_with("music/nothing.ogg"));
    EXPECT_TRUE(errors[1].ends_with("sounds/nothing.ogg"));
}

TEST_F(MixerSpeakerTest, NamesAMissingSoundOnceForARequestThatFollowsItsFailure) {
    const auto mixer = OpenOn("dummy");
    mixer->PlayEffect("nothing", 1, 1);
    PlayingOnceDecoded(0);
    mixer->PlayEffect("nothing", 1, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

/// How far the tune has been decoded.
double TuneAfterAWhile() {
    SDL_Delay(150);
    return Mix_GetMusicPosition(nullptr);
}

TEST_F(MixerSpeakerTest, DecodesTheTuneOnlyWhileItCanBeHeard) {
    const auto mixer = OpenOn("dummy");
    mixer->PlayTune("title");
    EXPECT_GT(TuneAfterAWhile(), 0);

    struct Step {
        const char* what;
        std::function<void()> does;
        bool moves;
    };
    // Each step starts from the state the one before it left, so their order counts.
    const std::vector<Step> steps{
        {"muted", [&] { mixer->SetTuneVolume(0); }, false},
        {"another tune, muted", [&] { mixer->PlayTune("hall"); }, false},
        {"turned up", [&] { mixer->SetTuneVolume(0.5f); }, true},
        {"paused", [&] { mixer->PauseTune(true); }, false},
        {"muted and turned up while paused",
         [&] {
             // Turning the volume up must not undo the pause.
             mixer->SetTuneVolume(0);
             mixer->SetTuneVolume(1);
         },
         false},
        {"resumed", [&] { mixer->PauseTune(false); }, true},
    };
    for (const Step& step : steps) {
        step.does();
        const double before = Mix_GetMusicPosition(nullptr);
        EXPECT_EQ(TuneAfterAWhile() > before, step.moves) << step.what;
    }
}

TEST_F(MixerSpeakerTest, ManySoundsAtOnceAreTurnedDownAndNotClipped) {
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // The speaker is gone at the end of this block, so the file is complete before it is read.
        const auto mixer = OpenOn("disk");
        for (int voice = 0; voice < 12; ++voice) mixer->PlayEffect("pop", 1, 12);
        PlayingOnceDecoded(12);
        while (Mix_Playing(-1) > 0) SDL_Delay(10);
    }
    std::ifstream file(recording, std::ios::binary);
    float peak = 0;
    for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, std::abs(sample));
    // A peak at the ceiling shows both that the sum was loud enough to need limiting and that no
    // sample went past it.
    EXPECT_NEAR(peak, Limiter::kCeiling, 1e-4);
}

TEST_F(MixerSpeakerTest, IsSilentWithoutADevice) {
    EXPECT_TRUE(std::dynamic_pointer_cast<SilentSpeaker>(OpenOn("none")));
}

}  // namespace
}  // namespace shop::desktop
