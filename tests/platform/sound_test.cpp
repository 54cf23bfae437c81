/*
 * Checks delayed effects and the sound switches through a speaker that only records what it is
 * given.
 */
#include "support/game_test.h"

namespace shop {
namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, ADelayedEffectPlaysOnceUnlessItsGroupIsStopped) {
    Sounds::Play("pop", 0.5f);
    Sounds::Play("bell", 0.5f);
    Run(0.4);
    EXPECT_TRUE(speaker->played.empty());
    // Stopped while still waiting, so it must never reach the speaker.
    Sounds::Stop("bell");
    Run(1);
    EXPECT_EQ(speaker->played, std::vector<std::string>{"pop"});

    Sounds::Play("");
    Sounds::Play("no such group");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SoundTest, TheSwitchesAreSeparateAndOutliveTheRun) {
    Music::SetMusicVolume(0.5f);
    Music::SetMusicOn(false);
    Restart();
    // Set to a wrong value first, so the 0 below can only come from the saved switch. The volume
    // of 0.5 is kept while music is off.
    speaker->tuneVolume = 1;
    Music::Play("title");
    Sounds::Play("pop");
    EXPECT_EQ(speaker->tuneVolume, 0);

    Music::SetMusicOn(true);
    Music::SetEffectsOn(false);
    Sounds::Play("pop");
    EXPECT_EQ(speaker->tuneVolume, 0.5f);
    EXPECT_EQ(TimesPlayed("pop"), 1);
}

}  // namespace
}  // namespace shop
