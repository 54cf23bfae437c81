/*
 * Runs the microphone test and the cues around it. `UseMicrophone` records from the first
 * microphone named into a clip, and plays that clip back. `MicrophoneCues` boils the test's state
 * down to a stage late in each frame, and only when the stage changes does it switch the cues and
 * restart the timer for the next hint.
 */
#include "services/support/use_microphone.h"

#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/hints/guide.h"
#include "platform/devices.h"

namespace shop {
namespace {

constexpr int kClipSeconds = 10;
constexpr int kSampleRate = 44100;
constexpr int kVolumeSamples = 128;
constexpr float kQuietest = 0.01f;
constexpr float kHintDelay = 3;

}  // namespace

void UseMicrophone::OnStart() {
    aud = Object()->Get<SoundSource>();
    Startbtn->onClick.Add({this, [this] {
                               aud->Stop();
                               bGSoundPlay->Play();
                               OnClickStartBtn();
                           }});
    Endbtn->onClick.Add({this, &UseMicrophone::OnClickEndBtn});
    Playbtn->onClick.Add({this, [this] {
                              bGSoundPlay->Stop();
                              OnClickPlayBtn();
                          }});

    devices = Devices::Current().microphones->Names();
    isHaveMicrophone = !devices.empty();
    if (isHaveMicrophone) device = devices.front();
    txt->text = isHaveMicrophone ? "设备有麦克风:" + device : "设备没有麦克风";
}

void UseMicrophone::OnClickStartBtn() {
    if (!isHaveMicrophone || IsRecording()) return;
    const auto clip = std::make_shared<SoundClip>(kClipSeconds, kSampleRate);
    *recording_ = Devices::Current().microphones->Record(device, clip);
    // The source takes the new clip only if recording began; otherwise the earlier one can still
    // be played.
    if (IsRecording()) aud->clip = clip;
}

void UseMicrophone::OnClickPlayBtn() {
    if (isHaveMicrophone && !IsRecording()) aud->Play();
}

float UseMicrophone::GetMaxVolume() {
    // Steps back 127 samples: at position 1000 it reads sample 873. Before position 127, or when
    // nothing is recording, `first` is negative, and the result is 0 with the shown text left
    // alone.
    const int first = IsRecording() ? aud->clip->Position() - (kVolumeSamples - 1) : -1;
    if (first < 0) return 0;
    maxVolume = aud->clip->SampleAt(first);
    soundPowerTxt->text = maxVolume > kQuietest ? Format("{}", maxVolume) : "0";
    return maxVolume;
}

void MicrophoneCues::OnLateFrame() {
    // `PresentStage` never gives `Unknown`, so the first frame always counts as a change and sets
    // up the cues.
    const Stage before = std::exchange(stage_, PresentStage());
    if (stage_ == before) return;
    for (const Ref<SceneObject>& cue : whileRecording) cue->SetActive(stage_ == Stage::Recording);
    for (const Ref<SceneObject>& cue : whilePlaying) cue->SetActive(stage_ == Stage::Playing);
    withoutMicrophone->SetActive(!test->isHaveMicrophone);
    // Rewards a playback that has ended. Starting a new recording during playback leads to
    // `Recording` instead, and earns nothing.
    if (before == Stage::Playing && stage_ == Stage::Recorded) {
        ParticleManager::Success();
        MyPlaySound::SmallSuccess();
    }
    Guide::Instance()->End();
    // Without this, each change of stage would leave another repeating hint running.
    CancelTimedCalls();
    if (test->isHaveMicrophone && stage_ != Stage::Playing)
        CallRepeating(kHintDelay, kHintDelay, {this, [this] { PointAtNextButton(); }});
}

MicrophoneCues::Stage MicrophoneCues::PresentStage() const {
    // Recording is tested first because the clip is already set by then, and would otherwise read
    // as `Recorded`.
    if (test->IsRecording()) return Stage::Recording;
    if (test->aud->IsPlaying()) return Stage::Playing;
    return test->aud->clip ? Stage::Recorded : Stage::Ready;
}

void MicrophoneCues::PointAtNextButton() const {
    const Ref<Button> next = stage_ == Stage::Ready       ? test->Startbtn
                             : stage_ == Stage::Recording ? test->Endbtn
                                                          : test->Playbtn;
    Guide::Instance()->CreateAt(next->Object());
}

}  // namespace shop
