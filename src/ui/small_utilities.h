#pragma once

#include "platform/platform.h"
#include "platform/ui/slider.h"

namespace shop {

/// Puts its object on its parent's origin, wherever the scene had it.
class AwakeStartPos : public Extends<AwakeStartPos> {
private:
    void OnCreate() override { Object()->SetLocalPosition(Vec3{0}); }
};

/// An aid for building scenes: turns the scales of a tree into sizes, so that it ends at a scale of 1.
class ChangeScaleScript : public Extends<ChangeScaleScript> {
public:
    Ref<SceneObject> rootTran;  ///< By default its own object.
    Ref<SceneObject> tempTran;  ///< Holds the children of the object that is being changed.

    /// Everything stays where it is on screen.
    void ChangeScale();
    void ChangeScale(Ref<SceneObject> object);
    /// Changes sizes only, and so not the distances between objects.
    void ChangeScale2(Ref<SceneObject> object, Vec3 parentScale);
};

/// Hides the fill of its slider at or below a threshold, so that an empty bar shows no sliver.
class SliderFiller : public Extends<SliderFiller> {
public:
    float threshold = 0;
    Ref<Slider> slider;
    Ref<SceneObject> filler;
    float sliderValue = 0.012f;
    bool changed = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void Refresh();
};

/// Fades the sprites on and below its object.
class SpriteRendererShowHide : public Extends<SpriteRendererShowHide> {
public:
    float time = 0.5f;

    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }
    void ShowImmediately() { SetAlpha(1); }
    void HideImmediately() { SetAlpha(0); }

    CALLABLE_BY_NAME(Show, Hide, ShowImmediately, HideImmediately)

private:
    void FadeTo(float alpha);
    void SetAlpha(float alpha);
};

}  // namespace shop
