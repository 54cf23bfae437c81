/*
 * Builds each button from two nodes: an outer one that takes the touches and has the `Button`, and
 * a child called "Face" that shows the pictures. The builders make the face first and pass it to
 * `MakeTappable`, which ties the two together. `FaceOf` finds the face again by its name, and
 * `OnTap` needs the `Button` to be there already.
 */
#include "content/kit/buttons.h"

#include <array>

#include "content/kit/labels.h"
#include "foundation/sound/sound_controls.h"

namespace shop::content {
namespace {

constexpr float kHeight = 104;
constexpr float kFaceMiddle = 3;  ///< A button's top is drawn this far above the middle of its picture.
constexpr float kIconRoom = 64;

std::string_view NameOf(ButtonColor color) {
    // Indexed by the enum's value, so the names must keep its order: `Sky` is 2 and gives "sky".
    // Past the end, `at` throws.
    constexpr std::array kNames{"green", "orange", "sky", "pink", "grape", "tomato", "butter"};
    return kNames.at(static_cast<std::size_t>(color));
}

Node AddIcon(Node face, std::string_view icon) {
    return face.Art("Icon", Format("icons/{}", icon)).At(0, kFaceMiddle);
}

Node MakeTappable(Node button, Node face) {
    // The outer node takes its size from the face, which must have its final size by now.
    button.Sized(face->Size()).Touchable().Add<Button>()->face = face;
    return button;
}

}  // namespace

Node AddRoundButton(Node parent, std::string name, std::string_view icon, ButtonColor color) {
    const Node button = parent.Child(std::move(name));
    const Node face = button.Art("Face", Format("ui/button_{}", NameOf(color)));
    if (!icon.empty()) AddIcon(face, icon);
    button.Add<MyButtonSound>();
    return MakeTappable(button, face);
}

Node AddWideButton(Node parent, std::string name, std::string_view icon, const Phrase& text,
                   ButtonColor color, float width) {
    const Node button = parent.Child(std::move(name));
    const Node face = button.Panel("Face", Format("ui/button_wide_{}", NameOf(color)), {width, kHeight});
    const bool wordless = text.english.empty();
    // Beside text, at a width of 240, the icon's middle is at (104 - 240) / 2 + 6 = -62.
    if (!icon.empty()) AddIcon(face, icon).At(wordless ? 0 : (kHeight - width) / 2 + 6, kFaceMiddle);
    if (!wordless) {
        const float taken = icon.empty() ? 0 : kIconRoom;
        const Node label = LocalLabel(face, "Label", text, 40).Tinted(kWhite);
        // With an icon and a width of 240, the label is 240 - 64 - 40 = 136 wide around x = 32,
        // and so ends 20 short of the right edge.
        label.Sized(width - taken - 40, kHeight).At(taken / 2, kFaceMiddle);
        label.Get<Text>()->outlineWidth = 4;
        label.Get<Text>()->outlineColor = palette::kOutline;
    }
    button.Add<MyButtonSound>();
    return MakeTappable(button, face);
}

Node FaceOf(Node button) {
    return button->Find("Face");
}

Node OnTap(Node button, Callback action) {
    button.Get<Button>()->onClick.Bind(std::move(action));
    return button;
}

Node AddMusicButton(Node parent) {
    const Node button = parent.Child("MusicBtn");
    const Ref<MusicBtnScript> script = button.Add<MusicBtnScript>();
    script->openSprite = Picture::Named("ui/button_music_on");
    script->closeSprite = Picture::Named("ui/button_music_off");
    // The music may already be off when the button is built.
    const Picture& look = Music::IsMusicOn() ? script->openSprite : script->closeSprite;
    script->btn = MakeTappable(button, button.Art("Face", look.Name())).Get<Button>();
    return button;
}

}  // namespace shop::content
