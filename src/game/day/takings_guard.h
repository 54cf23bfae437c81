#pragma once

#include "foundation/scene_change.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Stands between the home button and the title, where a day that is not settled is dropped with its takings.
class TakingsGuard : public Extends<TakingsGuard> {
public:
    Ref<SceneChangeCtrl> exits;
    Ref<ViewItemDisplay> question;  ///< Stay or leave; its buttons are the scene's to wire.
    Ref<Text> takings;              ///< Shows the coins at stake.

    /// Leaves at once when that loses nothing, and asks first otherwise.
    void GoHome();
};

}  // namespace shop
