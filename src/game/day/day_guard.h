#pragma once

#include "foundation/scene_change.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Stands between the child and the ways out of a shop day, the home button and the back key, which drop all
/// of a day that is not settled.
class DayGuard : public Extends<DayGuard> {
public:
    Ref<SceneChangeCtrl> exits;
    Ref<ViewItemDisplay> question;   ///< Stay or leave; its buttons are the scene's to wire.
    Ref<Text> takings;               ///< Shows the coins at stake.
    Refs<SceneObject> takingsShown;  ///< What shows the takings, when there are some.
    Refs<SceneObject> dayShown;      ///< What shows the open shop in their place, before the first payment.
    Ref<SceneObject> toTitle;        ///< The way out that the question offers after the home button.
    Ref<SceneObject> outOfGame;      ///< The way out that it offers after the back key.

    /// Leaves for the title at once when that loses nothing, and asks first otherwise.
    void GoHome();
    /// The same for leaving the game, where the back key would offer to.
    void LeaveGame();
    /// The child has chosen to leave the game all the same.
    void ShowExit();

private:
    /// Takes the scene's back key, where it leaves the game.
    void OnStart() override;
    void Ask(Ref<SceneObject> wayOut);
};

}  // namespace shop
