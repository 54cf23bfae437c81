/*
 * Plays and stops sound effects by name, and turns a SoundName into such a name through a table.
 */
#include "foundation/sound/my_play_sound.h"

#include <array>

#include "platform/audio/sound.h"

namespace shop {

void MyPlaySound::Play(std::string_view musicName, float delay) {
    Sounds::Play(musicName, delay);
}

void MyPlaySound::PlayDef(SoundName soundName, float delay) {
    // The entries stand in the order of SoundName, so both must change together: Cheer has the
    // value 3 and picks "hecai".
    static constexpr std::array kGroups{"click_btn", "dianji", "小成功", "hecai",
                                        "换装小件",  "错误音", "失败"};
    const auto index = static_cast<std::size_t>(soundName);
    Play(index < kGroups.size() ? kGroups[index] : "", delay);
}

void MyPlaySound::SmallSuccess() {
    PlayDef(SoundName::SmallSuccess, 0);
}

void MyPlaySound::Success() {
    PlayDef(SoundName::Cheer, 0);
}

void MyPlaySound::Stop(std::string_view musicName) {
    Sounds::Stop(musicName);
}

}  // namespace shop
