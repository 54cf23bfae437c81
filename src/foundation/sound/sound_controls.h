#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// Makes its button click, and its `PointerDown` too.
class MyButtonSound : public Extends<MyButtonSound> {
public:
    std::string soundName = "click_btn";

private:
    void OnStart() override;
    void Hook();
    void PlaySound();
};

/// A scene's tune, which can also be stopped and paused.
class BGSoundPlay : public Extends<BGSoundPlay> {
public:
    std::string BGMusic;

    void Play() { Music::Play(BGMusic); }
    void Stop() { Music::Stop(); }
    void Pause() { Music::Pause(); }
    void Resume() { Music::Resume(); }

    CALLABLE_BY_NAME(Stop, Pause, Resume)

private:
    void OnStart() override;
};

/// Starts a scene's tune.
class PlayBGMusic : public Extends<PlayBGMusic> {
public:
    std::string BGMusic;

private:
    void OnStart() override { Music::Play(BGMusic); }
};

/// The button that switches the music on and off.
class MusicBtnScript : public Extends<MusicBtnScript> {
public:
    Ref<Button> btn;
    Picture openSprite;   ///< Shown while the music is on.
    Picture closeSprite;  ///< Shown while it is off.

    void Init();
    void ToggleBGMusic(bool flag) { Music::SetMusicOn(flag); }
    void ToggleSoundFx(bool flag) { Music::SetEffectsOn(flag); }

private:
    void OnStart() override;
    void SwitchMusic();
    void UpdateDisplay();
};

}  // namespace shop
