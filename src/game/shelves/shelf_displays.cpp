/*
 * Switches objects between two opposite looks: goods against locks by the section's level, and
 * dressed against plain furniture as a game goes on or off.
 */
#include "game/shelves/shelf_displays.h"

#include "foundation/helpers/activation.h"
#include "game/day/sections.h"
#include "ui/my_ugui.h"

namespace shop {

void GoodsLockDisplayCtrl::Init() {
    const Section* section = Section::WithKey(key);
    // A key without a section counts as level 0, so both sets of locks show.
    const int level = section ? (*SupermarketGameManager::Instance()).*section->level : 0;
    SetAllActive(lv2GOs, level >= 1);
    SetAllActive(lock2s, level < 1);
    SetAllActive(lv3GOs, level >= 2);
    SetAllActive(lock3s, level < 2);
}

void ShelfDressing::Dress(bool on) const {
    if (Scene::IsClosing()) return;
    SetAllActive(shown, on);
    SetAllActive(hidden, !on);
    constexpr float kPaleAlpha = 0.3f;
    for (const Ref<SceneObject>& object : paled) MyUGUI::FadeImmediate(object, on ? kPaleAlpha : 1);
}

}  // namespace shop
