/*
 * Reveals a text by tweening a count of letters and cutting the string at the matching byte
 * position, so a multi-byte character is shown whole or not at all.
 */
#include "platform/ui/typewriter.h"

#include <vector>

#include "platform/draw/text.h"
#include "platform/scene/scene_object.h"
#include "platform/time/tweens.h"

namespace shop {
namespace {

/// Every length in bytes at which UTF-8 text can be cut without splitting a letter.
std::vector<std::size_t> CutsOf(const std::string& words) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so "aé", three bytes long, gives the
        // cuts 0, 1 and 3.
        if ((words[i] & 0xc0) != 0x80) cuts.push_back(i);
    }
    cuts.push_back(words.size());
    return cuts;
}

}  // namespace

void Typewriter::TypeOut(const std::string& words, int seconds) {
    const Ref<Text> label = Object()->Get<Text>();
    const std::vector<std::size_t> cuts = CutsOf(words);
    const auto show = [label, words, cuts](float letters) {
        if (label) label->text = words.substr(0, cuts.at(static_cast<std::size_t>(letters)));
    };
    label->text.clear();
    // An earlier run would otherwise go on writing to the same label.
    Tween::StopAll(this);
    Tweens::Value(0, static_cast<float>(cuts.size() - 1), static_cast<float>(seconds), {this, show})
        .SetEasing(Easing::Linear);
}

}  // namespace shop
