#pragma once

#include "content/kit/node.h"
#include "content/kit/panels.h"
#include "platform/storage/localization.h"

namespace shop::content {

/// A card headed "A note for grown-ups" over the dimmed scene, in front of the cards whose buttons lead to
/// it, with an Ok button that puts it away.
Modal AddGrownUpsNote(Node canvas, std::string name);
/// Words across the note, wrapped where they are longer than it is wide.
Node AddNoteWords(Node parent, const Phrase& phrase, float y);
/// A place on this computer, in small print on a card of its own. Returns its text.
Ref<Text> AddNotePlace(Node parent, float y);

}  // namespace shop::content
