#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// A word or badge that flies from one point to another and fades.
class WordFlowEffect : public Extends<WordFlowEffect> {
public:
    Ref<SceneObject> MoveItem;
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    std::string soundName = "good";
    Event<> finEvent;

    void Play();
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
};

/// A label that floats up, fades and destroys itself.
class UIFlowWord : public Extends<UIFlowWord> {
public:
    bool AutoPlay = true;

    void Play();

private:
    void OnStart() override;
};

/// Pictures that drift across a background one after another, like clouds.
class AnimBG : public Extends<AnimBG> {
public:
    Refs<SceneObject> items;
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    float moveTime = 5;
    Ref<SceneObject> target;  ///< Not read.

    void ItemPlay(int itemIndex, float delay);
    void Play() {}

private:
    void OnStart() override;
};

/// An endless conveyor belt, whose oldest segment is laid again at the far end.
class UIBGLoopMoveBack : public Extends<UIBGLoopMoveBack> {
public:
    Ref<SceneObject> chuanSongDaiSlot;             ///< The belt, which moves.
    Ref<SceneObject> chuanSongDaiDiZuoSlot;        ///< The parent of its segments.
    Ref<SceneObject> chuanSongDaiDiZuoItemPrefab;  ///< One segment.
    Refs<SceneObject> chuanSongDaiDiZuoList;
    int diZuoXOffset = -1370;  ///< From a segment to the next.
    int diZuoItemCount = 0;    ///< How many have been laid.
    float speed = 400;
    Event<> finEvent;

    void Play();
    /// Lays the next segment.
    void AddDiZuo();
    /// Moves on by one segment every `moveTime`, for ever.
    void ChuanSongDaiMove(float moveTime);
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(AddDiZuo, Finish)

private:
    void OnStart() override;
};

/// A pupil that looks towards the finger.
class EyeFollowMouse : public Extends<EyeFollowMouse> {
public:
    float xMin = 0;  ///< Not read.
    float xMax = 0;
    float yMin = 0;  ///< Not read.
    float yMax = 0;
    Vec2 defsultPos{0};  ///< Where it rests.

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Canvas> canvas_;
};

/// Stretches a picture over a screen that is wider or taller than the usual one.
class UIScaleWithScreen : public Extends<UIScaleWithScreen> {
public:
    bool scaleWidth = true;
    bool scaleHeight = false;
    float width = -1;  ///< Below 0, these two take the object's size when it starts.
    float height = -1;

    void Resize();

    CALLABLE_BY_NAME(Resize)

private:
    void OnStart() override;
};

}  // namespace shop
