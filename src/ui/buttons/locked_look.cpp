/*
 * Reads the button's `interactable` late in each frame and switches the two sets of parts to
 * match.
 */
#include "ui/buttons/locked_look.h"

namespace shop {

void LockedLook::OnLateFrame() {
    const bool usable = Object()->Get<Button>()->interactable;
    for (const auto& part : whenUsable) part->SetActive(usable);
    for (const auto& part : whenLocked) part->SetActive(!usable);
}

}  // namespace shop
