/*
 * Connects messages, buttons and taps to panels. MyScreenShowCtrl and UIButtonChange space their
 * steps with timed calls, while the other classes act at once.
 */
#include "ui/victory/view_wrappers.h"

#include "interaction/steps/ui_interactive_manager.h"
#include "ui/panels/view_display.h"

namespace shop {
namespace {

constexpr float kMessageGap = 1;
constexpr float kTimeBetweenPanels = 0.8f;

}  // namespace

void ViewController::Play() {
    if (const auto panel = Object()->Get<ViewDisplay>()) panel->Show();
}

void ViewController::End() {
    if (const auto panel = Object()->Get<ViewDisplay>()) panel->Hide();
}

void MyScreenShowCtrl::Play() {
    if (isShowing) return;
    // Set when the panel is asked for, not when it arrives, so a second Play during the gap does
    // nothing and End can still call it off.
    isShowing = true;
    // The pause applies only if SendMessage returns true; otherwise the panel is due without one.
    CallLater(BeforeShowMsg.SendMessage() ? kMessageGap : 0, &MyScreenShowCtrl::PlayInvoke);
}

void MyScreenShowCtrl::PlayInvoke() {
    Object()->Get<ViewDisplay>()->Show();
}

void MyScreenShowCtrl::End() {
    if (!isShowing) return;
    isShowing = false;
    // A panel that arrived after its end could never be closed.
    CancelTimedCalls(&MyScreenShowCtrl::PlayInvoke);
    Object()->Get<ViewDisplay>()->Hide();
    CallLater(kMessageGap, &MyScreenShowCtrl::AfterHideMsgInvoke);
}

void CloseBtn::OnStart() {
    if (const auto button = Object()->Get<Button>()) button->onClick.Add({this, &CloseBtn::Click});
}

void CloseBtn::Click() {
    if (const auto panel = targetGO->Get<ViewItemDisplay>()) panel->HideImmediately();
}

void UIButtonChange::ShowNext() {
    // Stops at the last panel: with three of them, index 2 gives 3 >= 3. An empty list returns
    // here too.
    if (index + 1 >= std::ssize(viewItems)) return;
    // The index moves on now, so ShowItem finds the new panel 0.8 seconds later.
    viewItems.at(index++)->Hide();
    CallLater(kTimeBetweenPanels, &UIButtonChange::ShowItem);
}

void UIButtonChange::ShowItem() {
    const Ref<ViewItemDisplay> panel = viewItems.at(index);
    panel->Show();
    if (const auto steps = panel->Object()->Get<UIInteractiveManager>()) steps->Play();
}

void FullScreenNextBtn::OnFrame() {
    if (!Input::PointerWentDown()) return;
    clickEvent.Raise();
    // Cleared after the raise, so code that wants a further tap has to add its listener again.
    clickEvent.RemoveAll();
}

}  // namespace shop
