#include "ui/panels/wait_view.h"

#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"

namespace shop {

void WaitView::Show() {
    Object()->GetOrAdd<ViewItemDisplay>()->Show();
}

void WaitView::Hide() {
    // It is hidden twice for every video, and a second fade would flash it up again.
    Object()->GetOrAdd<ViewItemDisplay>()->Hide(true);
}

void UIView::OnCreate() {
    if (IsInstance) instance() = this;
}

void UIView::Show() {
    if (Instance()) Instance()->SelfShow();
}

void UIView::Hide() {
    if (Instance()) Instance()->SelfHide();
}

void UIView::SelfShow() {
    Object()->Get<ViewDisplay>()->Show();
}

void UIView::SelfHide() {
    Object()->Get<ViewDisplay>()->Hide();
}

}  // namespace shop
