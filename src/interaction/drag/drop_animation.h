#pragma once

#include "interaction/drag/drag_item.h"

namespace shop {

/// What a target does with an item that was dropped on it. This base only holds the item for a second.
class DragItemAnimLauncher : public Extends<DragItemAnimLauncher> {
public:
    Event<> finEvent;  ///< For subclasses to raise when they are done.

    /// The item is frozen until the animation hands it back; see `DragItem`.
    virtual void AnimPlay(Ref<SceneObject> targetGO);
    virtual void ShowGuide() {}

    CALLABLE_BY_NAME(AnimPlay, ShowGuide)

protected:
    /// How most animations begin: the hint ends, and touches pass through the item.
    static void TakeItem(Ref<SceneObject> item);
    /// The item takes touches again, and goes on to its next target or home.
    static void HandBack(Ref<SceneObject> item);
    /// Whether the item is drawn in front of the scene, as it was while carried.
    static void SetInFront(Ref<SceneObject> item, bool inFront);
};

/// On an item: starts the animation of whichever target the item hits.
class DragItemAnimReceiver : public Extends<DragItemAnimReceiver> {
    void OnStart() override;
    void Launch(Ref<SceneObject> target);
};

/// A sample drop animation: the item poses at `pos1`, then goes home and finishes.
class AnimTest : public Extends<AnimTest> {
public:
    Ref<SceneObject> target;  ///< The item being animated.
    Ref<SceneObject> pos1;

    void AnimPlay(Ref<SceneObject> targetGO);

    CALLABLE_BY_NAME(AnimPlay)

private:
    void Straighten();
    void Release();
};

}  // namespace shop
