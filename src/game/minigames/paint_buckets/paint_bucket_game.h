#pragma once

#include "platform/platform.h"

namespace shop {

/// The colouring game: the child picks a bucket, and paints things by stroking them.
class YouQiTongGame : public Extends<YouQiTongGame> {
public:
    int colorIndex = -1;  ///< -1 until a colour is chosen.
    Refs<SceneObject> ColorSelectBtns;
    Ref<SceneObject> dragItem;  ///< The brush, with an emitter below it.
    Ref<Button> finBtn;
    Ref<SceneObject> tiShiPos1;  ///< Where the hint points before a colour is chosen,
    Ref<SceneObject> tiShiPos2;  ///< and after.
    bool GuideIsOver = false;
    bool colorSelected = false;
    bool isPlaying = false;
    Event<> finEvent;

    /// 1 once anything has been painted in this run.
    static int& changeColorCount();
    /// Raised at that first painting.
    static Event<>& changeColorEvent();
    static void ChangeColor();

    void Play();
    void SelectColor(int index);
    void Finish();
    /// Ends the hints.
    void ff();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
    void OnFrame() override;

    void PaintUnderFinger();
};

/// Something to paint, with a look for each colour.
class YouQiItem : public Extends<YouQiItem> {
public:
    Refs<SceneObject> colorTrans;
    Event<> finEvent;

    void Play() {}
    void ChangeColor(int colorIndex);
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override { ShowOnly(-1); }
    void ShowOnly(int colorIndex);
};

}  // namespace shop
