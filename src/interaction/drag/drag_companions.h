#pragma once

#include <limits>
#include <string>

#include "interaction/drag/drag_item.h"

namespace shop {

/// Plays a sound when its item is picked up, but not for every one of a flurry of taps.
class DragItemSound : public Extends<DragItemSound> {
public:
    std::string soundName;
    float intervalTime = 0.5f;
    double lastSoundTime = std::numeric_limits<double>::lowest();

    void SoundStop() { Sounds::Stop(soundName); }

    CALLABLE_BY_NAME(SoundStop)

private:
    void OnStart() override;
    void PlaySound();
};

/// Two quick rubs of a tool's picture.
class DragItemRub : public Extends<DragItemRub> {
public:
    Ref<SceneObject> displayTran;

    void AnimPlay();

    CALLABLE_BY_NAME(AnimPlay)

private:
    void RubBack();
};

/// Keeps its object within a box.
class DragItemRangeArea : public Extends<DragItemRangeArea> {
public:
    Ref<SceneObject> leftTop;
    Ref<SceneObject> rightBottom;

    void Play() {}

private:
    void OnLateFrame() override;
};

/// Tells a tap on an item from a drag of it.
class DragItemClickCtrl : public Extends<DragItemClickCtrl>, public PressHandler {
public:
    Event<> clickEvent;
    bool clickStart = false;
    Vec2 lastClickPos{0};
    float moveDistance = 0;  ///< Pixels travelled since the press.

private:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnFrame() override;
    void TravelTo(Vec2 pixel);
};

/// Keeps its object out of reach until `target`, such as a door in front of it, has faded away.
class DragItemStartCtrl : public Extends<DragItemStartCtrl> {
public:
    Ref<SceneObject> target;
    bool isCheckEnd = false;
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnFrame() override;
};

/// Notes which item goes where, for other components to read.
class DragItemToTarget : public Extends<DragItemToTarget> {
public:
    Ref<DragItem> dragItem;
    Ref<SceneObject> target;
    Refs<SceneObject> targets;
    Ref<SceneObject> effectPrefab;
};

}  // namespace shop
