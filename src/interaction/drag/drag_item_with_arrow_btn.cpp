/*
 * Ties the visibility of a set of arrows to the carrying of a tool: hidden at the start, faded in
 * on pick-up and faded out when the tool is sent home.
 */
#include "interaction/drag/drag_item_with_arrow_btn.h"

#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void DragItemWithArrowBtn::OnStart() {
    DragItem::OnStart();
    FadeArrows(0, 0);
}

void DragItemWithArrowBtn::DragStart() {
    DragItem::DragStart();
    FadeArrows(1, kFadeTime);
}

void DragItemWithArrowBtn::BackHomeSetting(float duration) {
    DragItem::BackHomeSetting(duration);
    FadeArrows(0, kFadeTime);
}

void DragItemWithArrowBtn::ChangeArrowBtn(Ref<ArrowOrbitBtn> btnNew) {
    btn = btnNew;
    // Armed is enough here, carried or not, so new arrows may appear before the tool is picked up.
    if (isActive) FadeArrows(1, kFadeTime);
}

// Arrows destroy themselves once traced, usually before the tool goes home.
void DragItemWithArrowBtn::FadeArrows(float alpha, float duration) {
    if (btn) MyUGUI::FadeWithRay(btn->Object(), alpha, duration);
}

}  // namespace shop
