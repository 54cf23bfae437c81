#pragma once

#include "interaction/drag/drag_item.h"
#include "interaction/gestures/arrow_orbit_btn.h"

namespace shop {

/// A tool that brings up a path of arrows to carry it along.
class DragItemWithArrowBtn : public Extends<DragItemWithArrowBtn, DragItem> {
public:
    Ref<ArrowOrbitBtn> btn;

    void DragStart() override;
    void BackHomeSetting(float duration) override;
    void ChangeArrowBtn(Ref<ArrowOrbitBtn> btnNew);

private:
    void OnStart() override;
    void FadeArrows(float alpha, float duration);
};

}  // namespace shop
