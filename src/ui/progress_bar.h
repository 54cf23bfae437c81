#pragma once

#include "platform/platform.h"
#include "platform/ui/slider.h"

namespace shop {

/// The bar that shows how much of a task is done. Its object has a `ViewItemDisplay`.
class ProgressBar : public Extends<ProgressBar> {
public:
    Ref<Slider> slider;
    Refs<ParticleSystem> particleSystems;
    bool IsInstance = false;
    bool isShowing = false;
    Tween tweener;

    static Ref<ProgressBar>& Instance() { return Registered<ProgressBar>(); }

    /// False when it is showing already.
    virtual bool Show();
    virtual void ShowWithZero();
    virtual void UpdateValue(float value, float duration);
    virtual void Hide(bool check);
    /// Fills from empty over `time`, and leaves.
    virtual void Show(float time);

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The coloured part of a `ProgressBar2`.
class ProgressBarDisplay : public Extends<ProgressBarDisplay> {
public:
    Ref<Image> fill;
    float value = 0;  ///< For `DisplayUpdateTest`.

    void UpdateValue(float newValue, float time);
    /// Stops the fill where it is.
    void Set0();
    void DisplayUpdateTest() { fill->fillAmount = value; }
    void Play() {}
};

/// A progress bar drawn as a filling picture, with a marker that rides at its tip.
class ProgressBar2 : public Extends<ProgressBar2, ProgressBar> {
public:
    Ref<ProgressBarDisplay> display;
    Ref<SceneObject> headImg;  ///< The marker; optional.
    Ref<SceneObject> headImgStartPos;
    Ref<SceneObject> headImgEndPos;
    Event<> valueChangeEvent;  ///< At most twice a second.

    void ShowWithZero() override;
    void UpdateValue(float value, float duration) override;
    void Hide(bool check) override;
};

}  // namespace shop
