#pragma once

#include "interaction/rubbing/rub_task.h"
#include "platform/platform.h"

namespace shop {

/// Showering a pet: the leaves and mud slide off it one by one as the child rubs.
class PetShowerCtrl : public Extends<PetShowerCtrl> {
public:
    Ref<DragWithFloatValue2> huaSa;  ///< The shower head's task.
    Refs<SceneObject> shuYeArray;    ///< What is washed away, in order.
    Event<> finEvent;

    void Play();
    void HuaSaValueChange(float value);
    void Finish() { finEvent.Raise(); }
};

/// A drop of water that gathers, trickles down and gathers again.
class LinYuShuiZhuAnim : public Extends<LinYuShuiZhuAnim> {
public:
    Ref<SceneObject> moveItem;  ///< The drop. Its children are looks, of which one shows each time.
    Event<> finEvent;

    void Play();
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override { Play(); }
    void Trickle();
};

}  // namespace shop
