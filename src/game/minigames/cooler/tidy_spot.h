#pragma once

#include "interaction/gestures/arrow_orbit_btn.h"
#include "platform/platform.h"

namespace shop {

/// A place in the cooler where drinks may have fallen over. A slide of the finger stands them up.
class ZhengLiBtn : public Extends<ZhengLiBtn> {
public:
    Ref<SceneObject> before;  ///< The untidy look; unless set, the first sibling whose name starts with "b".
    Ref<SceneObject> after;   ///< The tidy look; likewise with "a".
    Ref<ArrowOrbitBtn> arrowOrbitBtn;
    bool isZhengQi = true;  ///< Tidy.
    Event<> finEvent;

    /// Offers the gesture, unless the spot is tidy.
    void Play();
    void Click();
    void SetZhengQi(bool value);
    void SetZhengQiTrue() { SetZhengQi(true); }
    void SetZhengQiFalse() { SetZhengQi(false); }
    bool GetZhengQi() const { return isZhengQi; }
    void Finish() { finEvent.Raise(); }

private:
    void OnCreate() override;
    void ShowLook(bool tidy);
};

}  // namespace shop
