#pragma once

#include <vector>

#include "interaction/probes/touch_reporters.h"
#include "platform/ui/slider.h"

namespace shop {

/// Something that the zoom moves from `PosA`, far away, to `PosB`, close up.
struct ScreenShotItemPos {
    Ref<SceneObject> Item;
    Ref<SceneObject> PosA;
    Ref<SceneObject> PosB;
};

/// The camera's zoom, worked by a slider or by a finger going up and down the picture.
class ScreenShotScale : public Extends<ScreenShotScale> {
public:
    Ref<SceneObject> item;
    Ref<SceneObject> itemPos1;
    Ref<SceneObject> itemPos2;
    Refs<SceneObject> peopleTrans;
    std::vector<ScreenShotItemPos> ItemArray;
    Refs<SceneObject> bgTrans;
    float scaleMin = 0.55f;  ///< Of the backgrounds.
    float scaleMax = 0.6f;
    float peopleScaleMin = 0.7f;
    float peopleScaleMax = 1;
    float changeValue = 0.001f;
    float scaleValue = 0.5f;  ///< From 0, far away, to 1.
    Ref<TouchAreaBase> touchArea;
    Ref<Slider> scaleSlider;

    static Ref<ScreenShotScale>& instance() { return Registered<ScreenShotScale>(); }

    /// `movement` is the finger's, in pixels.
    void ScaleChange(Vec3 movement);
    void ScaleValueChange(float v);
    /// Saves the whole screen, controls and all, as "Photo.png" in the data folder.
    void CaptureScreenshot();

    void ToMap() {}
    void ToNext() {}
    void Restart() {}
    void Step1End() {}

private:
    void OnCreate() override { instance() = this; }
    void OnStart() override;
};

}  // namespace shop
