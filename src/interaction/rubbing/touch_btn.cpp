/*
 * Adds up the time the button is held until `value` reaches 1; letting go earlier stops the
 * filling and shows the hand until the next press.
 */
#include "interaction/rubbing/touch_btn.h"

#include "interaction/hints/guide.h"
#include "ui/pointer_relays.h"

namespace shop {

void TouchBtn::OnStart() {
    Object()->GetOrAdd<PointerDown>()->trigger.Add({this, &TouchBtn::TouchStart});
}

void TouchBtn::Play() {
    Guide::Instance()->CreateAt(Object());
}

void TouchBtn::OnFrame() {
    if (value >= 1 || !isPlaying) return;
    if (Input::PointerHeld()) {
        // With a `touchTime` of 3, a frame of 0.03 s adds 0.01; the last frame may overshoot 1.
        value += Time::Delta() / touchTime;
        valueChangeEvent.Raise(value);
    } else {
        isPlaying = false;
        Play();
    }
}

}  // namespace shop
