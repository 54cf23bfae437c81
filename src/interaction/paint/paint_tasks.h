#pragma once

#include <string>

#include "interaction/paint/image_change.h"

namespace shop {

/// Shows on the progress bar how much of the picture beside it is painted.
class ImageChangeCompletion : public Extends<ImageChangeCompletion> {
public:
    Ref<ImageChange> imageChange;
    bool isShowing = false;
    bool isFinish = false;

private:
    void OnStart() override;
    void ShowProgress(float value);
};

/// A painting task: when its layer is full, the steps of its button and of its tool move on.
class ImageChangeManager : public Extends<ImageChangeManager> {
public:
    Ref<SceneObject> imageTran;  ///< Carries the `ImageChange2`.
    Ref<SceneObject> startUI;
    Ref<SceneObject> dragTool;
    Event<> finEvent;

    void Play();
    void Finish();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
};

/// Like `ImageChangeManager`, but it moves the brush on first and tells the scene last.
class BrushChangeImage : public Extends<BrushChangeImage> {
public:
    Ref<SceneObject> StartBtn;
    Ref<SceneObject> BrushDragItem;
    Ref<SceneObject> ImageTrigger;  ///< Carries the `ImageChange2`.
    bool ShowFinishMark = true;
    std::string TriggerSoundName;
    MyMessage finMsg;
    Event<> finEvent;

    void Finish();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
};

/// Coats of paint to choose from: each button starts its layer, over the one chosen before.
class MulImageChangeCreater : public Extends<MulImageChangeCreater> {
public:
    Ref<SceneObject> imageSelectView;  ///< The panel of buttons.
    Ref<SceneObject> dragItemParent;   ///< The panel of tools.
    Event<> startNewEvent;             ///< A half-painted layer was completed to make way for another.
    Event<> completionEvent;           ///< The chosen layer was painted full.
    Event<> finEvent;
    Refs<SceneObject> imageSelectArray;
    Refs<ImageChange2> imageDisplayArray;
    int currentImageIndex = -1;

    Ref<ImageChange2> currentImage() const;

    void Play();
    void Finish();
    void ChangeImage(int imgIndex);
    void StartNewImage() { startNewEvent.Raise(); }
    void CompletionImage();

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
    /// True when the current layer was partly painted.
    bool CompleteBegunLayer();
    void ShowPanels(bool show);
};

/// A tool for scene authors, which turns the images below it into free-standing sprites.
class Image2SpriteRenderer : public Extends<Image2SpriteRenderer> {
public:
    void Exec();
    /// Leaves every object below it a bare point, where it is.
    void Exec2();
};

}  // namespace shop
