#pragma once

#include "interaction/drag/drop_animation.h"

namespace shop {

/// One numbered dot of a line to be traced.
class DrawPointAnim : public Extends<DrawPointAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> frameGO;  ///< The highlight on the dot that comes next.
    Ref<Text> numTxt;

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void ShowGuide() override { frameGO->SetActive(true); }
    void HideGuide() { frameGO->SetActive(false); }
    void SetNum(int n) { numTxt->text = std::to_string(n); }
    void Show();
    void Hide();
    void Play() {}

private:
    void OnStart() override { HideGuide(); }
};

/// A line that fills from dot to dot. Its dots are its children.
class DottedLine : public Extends<DottedLine> {
public:
    Ref<Image> lineImg;
    int count = 0;  ///< Dots reached.
    int pointCount = 5;
    Ref<DragItem> dragItem;  ///< The pen, unless a manager hands it round.
    Refs<DrawPointAnim> drawPointAnims;
    Ref<SceneObject> effectPrefab;  ///< Played at each dot reached.
    Event<> finEvent;

    void Play();
    /// Advances by one dot, whichever the pen touched.
    void DrawPoint();
    void ShowGuide();
    void HideGuide();
    bool IsFinish() const { return count >= std::ssize(drawPointAnims); }
    Refs<SceneObject> GetPosArray() const { return Object()->Children(); }
    void Finish();

    CALLABLE_BY_NAME(DrawPoint)

private:
    void OnStart() override;
    virtual bool RaisesPen() const = 0;
};

/// A line that the pen traces by itself, in front of the scene.
class DragDrawLine : public Extends<DragDrawLine, DottedLine> {
    bool RaisesPen() const override { return true; }
};

/// A curved line, which advances only when the scene calls `DrawPoint`.
class DragDrawCurve : public Extends<DragDrawCurve, DottedLine> {
    bool RaisesPen() const override { return false; }
};

/// Has the lines below it traced one after another with one pen.
class DragDrawLineManager : public Extends<DragDrawLineManager> {
public:
    Refs<DragDrawLine> dragDrawLines;
    Ref<DragItem> dragItem;
    Ref<SceneObject> dragItemSlot;  ///< The pen's home.
    int index = 0;
    Event<> finEvent;

    void Play();
    void PlayNext();
    void Finish();

private:
    void OnStart() override;
};

}  // namespace shop
