#pragma once

#include "ui/panels/view_item_display.h"

namespace shop {

/// A row of buttons, each of which opens a list of its own. Its object has a `ViewItemDisplay`.
class LinkMenuCtrl : public Extends<LinkMenuCtrl> {
public:
    Refs<Button> class1Items;
    Refs<SceneObject> class1ItemSelecteds;
    Refs<SceneObject> class1ItemUnSelecteds;
    Refs<ViewItemDisplay> class2Items;  ///< The lists, one to each button.
    bool isItemShowing = false;
    Event<> finEvent;

    CALLABLE_BY_NAME(Show, Hide, Finish)

    void BtnClick(int index);
    void Show();
    void Hide();
    void Finish() { finEvent.Raise(); }
    void Play() {}

private:
    void OnStart() override;
};

}  // namespace shop
