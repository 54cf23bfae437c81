/*
 * Supplies the shared parts of a small game: hiding the panels on its object and replacing its
 * finish event.
 */
#include "interaction/universal_game.h"

#include <memory>

#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"

namespace shop {

void UniversalGame::Hide() {
    if (const Ref<ViewDisplay> panel = Object()->Get<ViewDisplay>()) panel->Hide();
    if (const auto item = Object()->Get<ViewItemDisplay>(); item && item->isShowing()) item->Hide();
}

void UniversalGame::Replace(Event<>& event, const Event<>& value) {
    // Without this check, self-assignment would destroy the source before it is copied. Rebuilding
    // in place keeps references from GetFinEvent pointing at the same storage.
    if (&event == &value) return;
    std::destroy_at(&event);
    std::construct_at(&event, value);
}

}  // namespace shop
