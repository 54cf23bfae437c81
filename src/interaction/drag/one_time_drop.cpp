/*
 * Plays the single use of an item as a chain of timed steps: fly to the slot, fade out, then
 * report. After the report the item is either destroyed or put back, finished and faded in.
 */
#include "interaction/drag/one_time_drop.h"

#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kPanelShowTime = 0.8f;
constexpr float kFlightTime = 0.25f;

}  // namespace

void DragItemTrigger1Time::Play() {
    if (const Ref<ViewItemDisplay> panel = Object()->Get<ViewItemDisplay>()) {
        panel->Show();
        MyPennock::Run(kPanelShowTime, {Item(), &DragItem::Play});
    } else {
        Item()->Play();
    }
}

void DragItemTrigger1Time::Action() {
    Item()->MoveTo(triggerPos, kFlightTime, true);
    // The wait equals the flight time, so the fade begins as the item arrives.
    MyPennock::Run(kFlightTime, {this, &DragItemTrigger1Time::FadeOut});
}

void DragItemTrigger1Time::FadeOut() {
    MyUGUI::Fade(Object(), 0.0f, fadeTime);
    MyPennock::Run(fadeTime, {this, &DragItemTrigger1Time::Finish});
}

void DragItemTrigger1Time::Finish() {
    actionMsg.SendMessage();
    triggerEvent.Raise();
    if (IsDestoryWhenFinish) {
        Object()->Destroy();
        return;
    }
    // Goes home with no slide while still faded out, so that it reappears there and not in the
    // slot.
    Item()->BackHomeSetting(0);
    Item()->PlayNext();
    MyUGUI::Fade(Object(), 1.0f, fadeTime);
}

}  // namespace shop
