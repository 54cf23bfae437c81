/*
 * Records through SDL's file-backed driver and checks the UseMicrophone scene, from the button
 * taps to the samples that reach the speaker. Open writes the voice, points SDL at it and loads
 * the scene. The fixture's tests then tap buttons and poll with Soon, since sound arrives in its
 * own time.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/mixer_speaker.h"
#include "desktop/sdl_microphones.h"
#include "platform/storage/files.h"
#include "services/support/use_microphone.h"
#include "support/game_test.h"

namespace shop::desktop {
namespace {

/// SDL's "disk" driver hears one file and plays into another.
class Microphone : public GameTest {
protected:
    void Open(const char* driver, const char* heard = "in.raw") {
        // One constant level makes the voice recognisable in any stretch of the output. 0.25 is
        // exact in a float, so the loudest sample can be compared with ==.
        const std::vector<float> voice(44100, kLoudness);
        ASSERT_TRUE(Files::Write(
            folder, "in.raw", {reinterpret_cast<const char*>(voice.data()), voice.size() * sizeof(float)}));
        // The variables are set before the microphones and the scene exist, because SDL reads them
        // when it opens audio.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILEIN", (folder / heard).c_str(), 1);
        Devices::Current().microphones = std::make_shared<SdlMicrophones>();
        SceneLoader::Open("Microphone");
        Frame();
        test = Scene::Find<UseMicrophone>();
    }
    void Tap(Ref<Button> button) { finger.Tap(button->Object()); }
    static bool Soon(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 500 && !holds(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return holds();
    }

    static constexpr float kLoudness = 0.25f;
    const std::filesystem::path folder = Devices::Current().dataFolder;
    Ref<UseMicrophone> test;
};

TEST_F(Microphone, WhatIsRecordedComesOutOfTheSpeaker) {
    Open("disk");
    EXPECT_EQ(test->txt->text, "设备有麦克风:" + test->device);
    Tap(test->Startbtn);
    const std::shared_ptr<SoundClip> clip = test->aud->clip;
    ASSERT_TRUE(clip && Soon([&] { return clip->Position() > 8000; }));
    Tap(test->Startbtn);
    // A second tap of the same button while recording keeps the clip, and Playbtn plays nothing
    // until Endbtn is tapped.
    EXPECT_EQ(test->aud->clip, clip);
    Tap(test->Playbtn);
    EXPECT_TRUE(speaker->clip.empty());
    EXPECT_EQ(speaker->tune, "");
    Tap(test->Endbtn);

    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    Devices::Current().speaker = OpenSpeaker(Devices::Current().assetFolder);
    // The recording has to be heard even with effects switched off.
    Music::SetEffectsOn(false);
    Tap(test->Playbtn);
    EXPECT_TRUE(Soon([&] {
        const std::string bytes = Files::Read(folder, "out.raw").value();
        const std::span heard(reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float));
        const auto isVoice = [](float sample) { return std::abs(sample - kLoudness) < 0.001f; };
        // Asks for two output samples for each of the 8000 positions waited for above.
        return std::ranges::count_if(heard, isVoice) > 2L * 8000;
    }));
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(Microphone, StopsListeningWhenItsSceneIsLeft) {
    Open("disk");
    Tap(test->Startbtn);
    ASSERT_TRUE(Soon([&] { return test->GetMaxVolume() == kLoudness; }));
    EXPECT_EQ(test->soundPowerTxt->text, "0.25");
    // A weak pointer does not keep the clip alive, so it shows whether the recording let go of it
    // too.
    const std::weak_ptr<SoundClip> clip = test->aud->clip;
    Build([] {});
    EXPECT_TRUE(clip.expired());
}

TEST_F(Microphone, WithoutOneTheButtonsOnlyWorkTheMusic) {
    Open("none");
    EXPECT_EQ(test->txt->text, "设备没有麦克风");
    Tap(test->Playbtn);
    EXPECT_EQ(speaker->tune, "");
    Tap(test->Startbtn);
    EXPECT_EQ(speaker->tune, "games");
    EXPECT_FALSE(test->IsRecording() || test->aud->clip);
}

TEST_F(Microphone, OneThatCannotBeOpenedRecordsNothing) {
    // in.raw is still written, but SDL is pointed at a name that does not exist: there is a
    // device, and opening it fails.
    Open("disk", "missing.raw");
    Tap(test->Startbtn);
    EXPECT_FALSE(test->IsRecording() || test->aud->clip);
    EXPECT_EQ(TimesLogged("cannot record from " + test->device), 1);
    Tap(test->Playbtn);
    EXPECT_TRUE(speaker->clip.empty());
}

TEST(SoundClipTest, KeepsTheLatestSoundInOrder) {
    SoundClip clip(1, 4);
    clip.Append(std::vector<float>{1, 2, 3});
    EXPECT_EQ(clip.Samples(), (std::vector<float>{1, 2, 3}));
    // There is room for 4: of the six samples, 1 and 2 are dropped from the front.
    clip.Append(std::vector<float>{4, 5, 6});
    EXPECT_EQ(clip.Samples(), (std::vector<float>{3, 4, 5, 6}));
}

}  // namespace
}  // namespace shop::desktop
