#pragma once

#include "interaction/drag/drag_item.h"

namespace shop {

/// What the idle hints share: they run while the item on their object waits to be picked up.
class DragItemGuideBase : public Extends<DragItemGuideBase> {
public:
    bool isActiveWithDragItem = true;  ///< Otherwise `isActive` is set from outside.
    Ref<DragItem> dragItem;
    bool isActive = true;
    Event<> finEvent;

    void Finish() { finEvent.Raise(); }

protected:
    void OnStart() override;
    /// Runs every frame while the hint is active.
    virtual void Hint() = 0;

private:
    void OnFrame() override;
};

/// Bounces a waiting item twice every few seconds.
class DragItemGuide : public Extends<DragItemGuide, DragItemGuideBase> {
    void Hint() override;
    void Bounce();
};

/// Now and then taps a waiting item with the hand, which then also points at the target.
class DragItemGuide2 : public Extends<DragItemGuide2, DragItemGuideBase> {
public:
    float intervalTime = 3;
    float waitTime = 1.2f;

protected:
    void ShowHand();

private:
    void OnStart() override;
    void Hint() override;
};

/// Keeps the hand on a waiting item whenever no finger is down.
class DragItemGuide3 : public Extends<DragItemGuide3, DragItemGuide2> {
    void Hint() override { ShowHand(); }
};

/// Now and then slides the hand from a waiting item to the place where it goes next: the hint for a drag.
/// A hand that tapped the item would tell the child to tap it, so this keeps the item's tapping hints
/// switched off, whenever they were given. On an object without an item it waits for one.
class DragItemLineGuide : public Extends<DragItemLineGuide> {
public:
    float intervalTime = 3;
    float waitTime = 1.2f;

private:
    void OnFrame() override;
    bool IsWaiting() const;
    void Slide();
};

}  // namespace shop
