#pragma once

#include <string>
#include <string_view>

namespace shop {

/// A sound effect as the game names it. Its file is assets/sounds/<name>.ogg.
struct SoundGroup {
    int voices = 2;  ///< How many may play at once; a request beyond that is dropped.
};

class Sounds {
public:
    /// The empty name is silent; an unknown one logs an error. The delay is in game seconds.
    static void Play(std::string_view group, float delay = 0, float volume = 1);
    /// Stops every voice of the group, and drops its delayed requests.
    static void Stop(std::string_view group);

private:
    friend class App;
    static void Advance();
};

/// The one looping tune, which plays on across scenes, and the stored sound settings.
class Music {
public:
    /// "title" is assets/music/title.ogg. Asking for the tune that is playing changes nothing, and the empty
    /// name stops the music.
    static void Play(std::string_view tune);
    static void Stop();
    static void Pause();
    static void Resume();

    static bool IsMusicOn();
    static void SetMusicOn(bool on);
    static bool AreEffectsOn();
    static void SetEffectsOn(bool on);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);
};

}  // namespace shop
