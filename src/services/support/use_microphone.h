#pragma once

#include <string>
#include <vector>

#include "foundation/sound/sound_controls.h"
#include "platform/audio/sound_source.h"

namespace shop {

/// The microphone test: record, stop, and hear it again. Recording ends when the scene is left.
class UseMicrophone : public Extends<UseMicrophone> {
public:
    Ref<SoundSource> aud;
    Ref<Text> txt;  ///< Says whether there is a microphone.
    Ref<Button> Startbtn;
    Ref<Button> Endbtn;
    Ref<Button> Playbtn;
    bool isHaveMicrophone = false;
    std::vector<std::string> devices;
    std::string device;
    Ref<BGSoundPlay> bGSoundPlay;
    float maxVolume = 0;
    Ref<Text> soundPowerTxt;

    void OnClickStartBtn();
    void OnClickEndBtn() { recording_->reset(); }
    void OnClickPlayBtn();
    /// The first of the latest 128 samples, which it also shows.
    float GetMaxVolume();

    bool IsRecording() const { return *recording_ != nullptr; }

private:
    void OnStart() override;
    void OnDisable() override { OnClickEndBtn(); }

    NotCopied<std::unique_ptr<Recording>> recording_;
};

/// Shows a child how the microphone test stands, and which button comes next.
class MicrophoneCues : public Extends<MicrophoneCues> {
public:
    Ref<UseMicrophone> test;
    Refs<SceneObject> whileRecording;
    Refs<SceneObject> whilePlaying;
    Ref<SceneObject> withoutMicrophone;

private:
    enum class Stage { Unknown, Ready, Recording, Recorded, Playing };

    void OnLateFrame() override;
    Stage PresentStage() const;
    void PointAtNextButton() const;

    Stage stage_ = Stage::Unknown;
};

}  // namespace shop
