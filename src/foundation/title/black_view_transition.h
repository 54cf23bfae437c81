#pragma once

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// A second's dip to black, under which one view of a scene gives way to another.
class BlackViewTransition : public Extends<BlackViewTransition> {
public:
    Ref<SceneObject> canvasOld;  ///< The view to leave; optional.
    Ref<SceneObject> canvasNew;  ///< The view to enter; optional.
    MyMessage beforeOpenMsg;     ///< Sent while the screen is black.
    MyMessage afterOpenMsg;      ///< Sent when it is clear again.

    /// The scene's first, or else a new one.
    static Ref<BlackViewTransition> GetActiveBlackView();

    void Play();
    /// `centerAction` runs while the screen is black, and `finAction` when it is clear again.
    void Play(Callback centerAction, Callback finAction);
    void Clear();

private:
    Ref<SceneObject> MakeBlackView() const;
    void SwitchViews();
};

}  // namespace shop
