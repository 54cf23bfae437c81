/*
 * Builds a note for adults out of a modal card, with functions that add wrapped words or a path to
 * it.
 */
#include "content/kit/grown_ups_note.h"

#include "content/kit/buttons.h"
#include "content/kit/labels.h"

namespace shop::content {

Modal AddGrownUpsNote(Node canvas, std::string name) {
    const Modal modal = AddModal(canvas, std::move(name), {820, 560});
    // One step above the ordinary modals, so the note covers a card that opened it.
    modal.root.Sorted(order::kModal + 1);
    LocalLabel(modal.card, "Heading", {"A note for grown-ups", "致家长"}, 44).Pinned(edge::kTop, 0, -66);
    const Ref<ViewItemDisplay> display = modal.display;
    OnTap(AddWideButton(modal.card, "Ok", "tick").At(0, -150), {display, [display] { display->Hide(true); }});
    return modal;
}

Node AddNoteWords(Node parent, const Phrase& phrase, float y) {
    // At 720 units the words leave a margin of 50 on either side of the 820 wide card.
    const Node label = LocalLabel(parent, "Words", phrase, 30).Sized(720, 90).At(0, y);
    label.Get<Text>()->wrap = true;
    return label;
}

// The text starts blank; the caller fills it through the returned reference.
Ref<Text> AddNotePlace(Node parent, float y) {
    const Node place = parent.Panel("Place", "ui/card", {720, 100}).At(0, y);
    const Ref<Text> text = place.Label("Path", "", 24).Stretched({24, 10}).Get<Text>();
    text->wrap = true;
    return text;
}

}  // namespace shop::content
