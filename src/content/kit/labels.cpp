/*
 * Makes labels that carry both their wordings, and gives labels a white, outlined look.
 */
#include "content/kit/labels.h"

#include "foundation/language/localized_items.h"

namespace shop::content {

// The text is translated at once for display, and both wordings are stored beside it for the
// localization item.
Node LocalLabel(Node parent, std::string name, const Phrase& phrase, int fontSize) {
    const Node label = parent.Label(std::move(name), Localization::Translate(phrase), fontSize);
    const auto wordings = label.Add<MyLocalizationTextItem>();
    wordings->englishValue = phrase.english;
    wordings->chineseValue = phrase.chinese;
    return label;
}

// Replaces any earlier tint and returns the same label.
Node Outlined(Node label, float width) {
    const Ref<Text> text = label.Tinted(kWhite).Get<Text>();
    text->outlineWidth = width;
    text->outlineColor = palette::kOutline;
    return label;
}

}  // namespace shop::content
