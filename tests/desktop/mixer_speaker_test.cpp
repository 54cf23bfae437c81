#include "desktop/mixer_speaker.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "support/game_test.h"

namespace shop::desktop {
namespace {

using MixerSpeakerTest = GameTest;

std::shared_ptr<Speaker> OpenOn(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return OpenSpeaker(Devices::Current().assetFolder);
}

TEST_F(MixerSpeakerTest, LimitsAndStopsTheVoicesOfEachGroup) {
    const auto mixer = OpenOn("dummy");
    for (int request = 0; request < 4; ++request) mixer->PlayEffect("3倒数", 1, 2);
    mixer->PlayEffect("成功通关", 1, 1);
    EXPECT_EQ(Mix_Playing(-1), 3);
    mixer->StopEffect("3倒数");
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerSpeakerTest, HasEverySoundGroupAndNamesAMissingFile) {
    const auto mixer = OpenOn("dummy");
    for (const auto& [name, group] : Catalog::Current().soundGroups) mixer->PlayEffect(name, 1, group.voices);
    mixer->PlayTune("title");
    EXPECT_TRUE(Mix_PlayingMusic());
    mixer->PlayTune("nothing");
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].ends_with("music/nothing.ogg"));
}

TEST_F(MixerSpeakerTest, IsSilentWithoutADevice) {
    EXPECT_TRUE(std::dynamic_pointer_cast<SilentSpeaker>(OpenOn("none")));
}

}  // namespace
}  // namespace shop::desktop
