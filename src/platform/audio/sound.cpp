/*
 * Plays sound effects and one tune through the device's speaker, under volume and mute settings
 * stored in Prefs. Effects with a delay wait in the run state until Advance, called once a frame,
 * passes them to Sounds::Play again without a delay. The tune's name is kept there too, so that a
 * repeated request can be recognised.
 */
#include "platform/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/devices.h"
#include "platform/scene/catalog.h"
#include "platform/storage/prefs.h"
#include "platform/time/clock.h"

namespace shop {
namespace {

constexpr std::string_view kMusicVolumeKey = "BGMVol";
constexpr std::string_view kEffectsVolumeKey = "SFXVol";
constexpr std::string_view kMusicMuteKey = "BGMMute";
constexpr std::string_view kEffectsMuteKey = "SFXMute";

struct DelayedEffect {
    std::string group;
    double due = 0;
    float volume = 1;
};

struct SoundState {
    std::vector<DelayedEffect> delayed;
    std::string tune;
};

Speaker& TheSpeaker() {
    return *Devices::Current().speaker;
}

float StoredVolume(std::string_view key) {
    const float volume = Prefs::GetFloat(key, 1);
    // Clamping alone would let a NaN through, so that case becomes full volume. A stored 1.7 reads
    // as 1 and -0.5 as 0.
    return std::isnan(volume) ? 1 : std::clamp(volume, 0.0f, 1.0f);
}

void ApplyTuneVolume() {
    // Muting sets the volume to 0 and does not stop the tune, so switching music on again needs no
    // restart.
    TheSpeaker().SetTuneVolume(Music::IsMusicOn() ? Music::MusicVolume() : 0);
}

}  // namespace

void Sounds::Play(std::string_view group, float delay, float volume) {
    if (group.empty()) return;
    const auto& groups = Catalog::Current().soundGroups;
    const auto found = groups.find(group);
    if (found == groups.end()) {
        Log::Error(Format("no sound group \"{}\"", group));
    } else if (delay > 0) {
        // The mute and volume settings are not looked at yet: they count when the effect comes
        // due. An unknown name has already been reported by now.
        RunState<SoundState>().delayed.push_back({std::string(group), Time::Now() + delay, volume});
    } else if (Music::AreEffectsOn()) {
        // The request is scaled by the setting: 0.5 at a stored volume of 0.4 plays at 0.2.
        TheSpeaker().PlayEffect(group, volume * Music::EffectsVolume(), found->second.voices);
    }
}

void Sounds::Stop(std::string_view group) {
    std::erase_if(RunState<SoundState>().delayed,
                  [&](const DelayedEffect& effect) { return effect.group == group; });
    TheSpeaker().StopEffect(group);
}

void Sounds::Advance() {
    auto& delayed = RunState<SoundState>().delayed;
    const auto isDue = [](const DelayedEffect& effect) {
        return effect.due <= Time::Now() + Time::kTolerance;
    };
    for (const DelayedEffect& effect : delayed) {
        // A delay of 0 keeps Play from adding to the list that this loop is walking through.
        if (isDue(effect)) Play(effect.group, 0, effect.volume);
    }
    // Due entries go even when effects are muted, so they are not heard late once the sound is
    // back on.
    std::erase_if(delayed, isDue);
}

void Music::Play(std::string_view tune) {
    std::string& playing = RunState<SoundState>().tune;
    // A paused tune still counts as the current one, so asking for it again does not resume it;
    // Resume does.
    if (playing == tune) return;
    playing = tune;
    if (tune.empty()) {
        TheSpeaker().StopTune();
    } else {
        // Set before the tune starts, so that its first moment is not heard at an old volume.
        ApplyTuneVolume();
        TheSpeaker().PlayTune(tune);
    }
}

void Music::Stop() {
    Play("");
}

void Music::Pause() {
    TheSpeaker().PauseTune(true);
}

void Music::Resume() {
    TheSpeaker().PauseTune(false);
}

bool Music::IsMusicOn() {
    return Prefs::GetInt(kMusicMuteKey) == 0;
}

void Music::SetMusicOn(bool on) {
    // The stored value is a mute flag, hence the inversion: on is saved as 0.
    Prefs::SetInt(kMusicMuteKey, on ? 0 : 1);
    ApplyTuneVolume();
}

bool Music::AreEffectsOn() {
    return Prefs::GetInt(kEffectsMuteKey) == 0;
}

void Music::SetEffectsOn(bool on) {
    Prefs::SetInt(kEffectsMuteKey, on ? 0 : 1);
}

float Music::MusicVolume() {
    return StoredVolume(kMusicVolumeKey);
}

void Music::SetMusicVolume(float volume) {
    // Stored as given; the limits are applied on reading.
    Prefs::SetFloat(kMusicVolumeKey, volume);
    ApplyTuneVolume();
}

float Music::EffectsVolume() {
    return StoredVolume(kEffectsVolumeKey);
}

void Music::SetEffectsVolume(float volume) {
    // Takes effect with the next effect that starts, since each reads the setting when it is
    // played.
    Prefs::SetFloat(kEffectsVolumeKey, volume);
}

}  // namespace shop
