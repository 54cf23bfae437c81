#pragma once

#include <vector>

#include "interaction/direction.h"
#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

/// Fades the item away. Disabling the step half-way completes the fade, and so ends the step.
class UIItemFade : public Extends<UIItemFade, UIInteractiveItem> {
public:
    Tween tweener;

    void SetEnable(bool value) override;
};

/// Slides the item back into its holder.
class UIPosReset : public Extends<UIPosReset, UIInteractiveItem> {
public:
    Tween tweener;

    void SetEnable(bool value) override;
};

/// A route that its object travels on request, always from where it first stood.
class TweenPath : public Extends<TweenPath> {
public:
    std::vector<Vec3> waypoints;  ///< In the parent's units.
    float duration = 1;
    Easing easing = Easing::Linear;
    Callback onComplete;

    void Restart();

    CALLABLE_BY_NAME(Restart)

private:
    void OnCreate() override { start_ = Object()->LocalPosition(); }

    Vec3 start_{0};
    Tween travel_;
};

/// Sends the item along its `TweenPath`, and ends when that arrives or the time is up.
class PathMove : public Extends<PathMove, UIInteractiveItem> {
public:
    float duration = -1;  ///< When negative, the path's own.

    void Init() override;
    void Play() override;

private:
    void Arrive();
    void End();

    NotCopied<bool> underWay_;
};

/// Slides the item off the screen, or onto it.
class MoveOutScreen : public Extends<MoveOutScreen, UIInteractiveItem> {
public:
    /// Beware that `Up` is the side below, and `Down` the side above.
    Direction direction = Direction::Right;
    bool isOut = true;

    void Play() override;
};

}  // namespace shop
