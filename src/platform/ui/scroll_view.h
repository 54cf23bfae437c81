#pragma once

#include <optional>

#include "platform/ui/slider.h"

namespace shop {

/// Lets `content` be dragged about inside `viewport`. It glides on when let go and springs back from beyond
/// its ends. Disabling it ends a drag. Put a `Clip` on the viewport to hide what is outside.
class ScrollView : public Extends<ScrollView>, public DragHandler {
public:
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;  ///< Its own object when empty.
    bool horizontal = true;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;
    /// Each follows the content, and moves it when its value is set.
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    /// With the scroll position, whenever the content has moved.
    Event<Vec2> onValueChanged;

    /// 0 shows the left or bottom end and 1 the right or top end.
    Vec2 ScrollPosition() const;
    void SetScrollPosition(Vec2 position);
    void StopMovement();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    // A subclass that overrides these calls them too; `OnStart` and `OnFrame` are free.
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Motion {
        bool dragging = false;
        Vec2 grabPixel{0};
        Vec2 grabPosition{0};
        Vec2 velocity{0};
        std::optional<Vec2> lastPosition;
    };

    Ref<SceneObject> View() const { return viewport ? viewport : Object(); }
    /// The content's box in the view's units, grown to the view's size where it is smaller.
    Rect ContentBox() const;
    /// How far beyond its ends the content would be after moving by `shift`.
    Vec2 Overshoot(Vec2 shift = Vec2{0}) const;
    /// Moves the content along the axes on which it scrolls.
    void MoveContentTo(Vec2 position);
    void ScrollAlong(int axis, float position);
    void Glide(float seconds);
    void ObeyBar(Ref<ScrollBar> bar, int axis);
    void UpdateBar(Ref<ScrollBar> bar, int axis);

    NotCopied<Motion> motion_;
};

}  // namespace shop
