#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace shop {

enum class SoundName { Btn, MusicBtn, SmallSuccess, Cheer, ChangeItem, Error, Failure };

/// The one way the game plays a sound effect.
class MyPlaySound : public Extends<MyPlaySound> {
public:
    static void Play(std::string_view musicName, float delay);
    static void PlayDef(SoundName soundName, float delay);
    static void SmallSuccess();
    static void Success();
    static void Stop(std::string_view musicName);
};

}  // namespace shop
