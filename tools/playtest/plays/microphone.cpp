/*
 * Plays the microphone scene twice: with a microphone that hums, and, in the case "none", with the
 * devices left as they are. Move chooses its step from the state of UseMicrophone: one call starts
 * the recording, the next stops it, and a later one plays the clip. Only after playing, or without
 * a microphone, does it open the menu, whose FairgroundBtn the following call taps.
 */
#include <cmath>

#include "platform/devices.h"
#include "playtest/player.h"
#include "services/support/use_microphone.h"

namespace shop::playtest {
namespace {

/// Hears two seconds of humming as soon as it is switched on.
class HummingMicrophone : public Microphones {
public:
    std::vector<std::string> Names() override { return {"Humming microphone"}; }

    std::unique_ptr<Recording> Record(const std::string&, std::shared_ptr<SoundClip> clip) override {
        // At 16000 samples a second this makes 32000 samples. They are all appended before Record
        // returns, so nothing has to feed the clip while the scene records.
        std::vector<float> hum(2 * static_cast<std::size_t>(clip->SampleRate()));
        for (std::size_t i = 0; i < hum.size(); ++i) hum[i] = 0.3f * std::sin(0.03f * static_cast<float>(i));
        clip->Append(hum);
        return std::make_unique<Recording>();
    }
};

void PlugIn() {
    Devices::Current().microphones = std::make_shared<HummingMicrophone>();
}

void Move(Player& player) {
    if (player.TryTap("Menu/FairgroundBtn")) return;
    const Ref<UseMicrophone> test = player.Find<UseMicrophone>();
    if (!test->isHaveMicrophone) {
        for (const char* button : {"RecordBtn", "StopBtn", "PlayBtn"}) player.TryTap(button);
        player.Shot("no-microphone");
    } else if (test->IsRecording()) {
        player.Wait(1);
        player.Shot("recording");
        player.TryTap("StopBtn");
        // Leaves the menu closed, so that the next call can play what was recorded.
        return;
    } else if (!test->aud->clip) {
        player.Wait(3.6);
        player.Shot("ready");
        player.TryTap("RecordBtn");
        return;
    } else {
        player.TryTap("PlayBtn");
        player.WaitUntil("the parrot to speak", [&] { return player.Sees("Parrot/Waves"); });
        player.Wait(1.5);
        player.Shot("playing");
        player.Wait(1);
        player.Shot("done");
    }
    player.TryTap("Menu/OpenBtn");
    player.Wait(1);
}

const Registration kMicrophone(Play{
    .scene = "Microphone", .move = Move, .cases = {{.prepare = PlugIn}, {.label = "none"}}});

}  // namespace
}  // namespace shop::playtest
