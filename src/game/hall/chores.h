#pragma once

#include "platform/platform.h"

namespace shop {

class DragItemTrigger1Time;
class DragWithFloatValue2;
class ShowWhenUnTouch;

/// The cleaning-tools chore: the child wipes, mops and vacuums the hall.
class QingJieGongJuGame : public Extends<QingJieGongJuGame> {
public:
    Ref<DragWithFloatValue2> maBu;      ///< The cloth.
    Ref<DragWithFloatValue2> tuoBa;     ///< The mop.
    Ref<DragWithFloatValue2> xiChenQi;  ///< The vacuum cleaner.
    Event<> finEvent;

    void Play();
    void Finish();

private:
    void OnStart() override;
};

/// The basket chore: the child puts the scattered shopping baskets back on their stack.
class LanZiZhengLiGame : public Extends<LanZiZhengLiGame> {
public:
    Refs<SceneObject> displays;  ///< The stacked baskets, in the order in which they appear.
    int index = 0;
    Refs<DragItemTrigger1Time> dragItems;
    Refs<ShowWhenUnTouch> tiShiArray;  ///< Hints.
    Event<> finEvent;

    /// Shows the baskets, not yet to be touched.
    void Init();
    void Play();
    void AddScore();
    void Finish();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace shop
