/*
 * Ties buttons to sounds and to the music switch, and starts a scene's tune. Both button scripts
 * add their listeners a little after the start.
 */
#include "foundation/sound/sound_controls.h"

#include "foundation/sound/my_play_sound.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

/// Leaves other components time to add the button or relay, or to clear its listeners.
constexpr float kHookDelay = 0.1f;
constexpr float kMusicButtonDelay = 0.5f;

}  // namespace

void MyButtonSound::OnStart() {
    CallLater(kHookDelay, &MyButtonSound::Hook);
}

void MyButtonSound::Hook() {
    ListenToClickAndPress(Object(), {this, &MyButtonSound::PlaySound});
}

void MyButtonSound::PlaySound() {
    MyPlaySound::Play(soundName, 0);
}

void BGSoundPlay::OnStart() {
    // With no tune named, this start leaves the music as it is.
    if (!BGMusic.empty()) Play();
}

void MusicBtnScript::OnStart() {
    CallLater(kMusicButtonDelay, &MusicBtnScript::Init);
}

void MusicBtnScript::Init() {
    btn->onClick.Add({this, &MusicBtnScript::SwitchMusic});
    UpdateDisplay();
}

void MusicBtnScript::SwitchMusic() {
    MyPlaySound::PlayDef(SoundName::MusicBtn, 0);
    Music::SetMusicOn(!Music::IsMusicOn());
    // The picture is read from the music's state, so it is redrawn after the switch: a press while
    // the music is on ends with closeSprite.
    UpdateDisplay();
}

void MusicBtnScript::UpdateDisplay() {
    const Ref<SceneObject> shown = btn->face ? btn->face : btn->Object();
    shown->GetInChildren<Image>()->picture = Music::IsMusicOn() ? openSprite : closeSprite;
}

}  // namespace shop
