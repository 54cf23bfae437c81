/*
 * Turns one zoom value from 0 to 1 into scales for the people and backgrounds and positions for
 * the items. The slider and the touch area both lead to ScaleValueChange, which applies and stores
 * the value. A touch then moves the slider to match.
 */
#include "services/photos/screenshot_scale.h"

#include <algorithm>

#include "foundation/sound/my_play_sound.h"
#include "platform/devices.h"
#include "platform/draw/display.h"
#include "platform/storage/files.h"

namespace shop {
namespace {

constexpr float kPixelsForWholeZoom = 500;
constexpr char kMissingItem[] = "item is null";
constexpr char kPhotoFile[] = "Photo.png";

void ScaleAll(const Refs<SceneObject>& objects, float smallest, float largest, float share) {
    // Halfway between 0.55 and 0.6 gives 0.575; a share outside 0 to 1 counts as the nearer end.
    const float scale = smallest + (largest - smallest) * std::clamp(share, 0.0f, 1.0f);
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetLocalScale({scale, scale, object->LocalScale().z});
        } else {
            Log::Error(kMissingItem);
        }
    }
}

void Place(const ScreenShotItemPos& entry, float share) {
    if (!entry.Item || !entry.PosA || !entry.PosB) return Log::Error(kMissingItem);
    const Vec3 from = entry.PosA->Position();
    entry.Item->SetPosition(from + (entry.PosB->Position() - from) * share);
}

}  // namespace

void ScreenShotScale::OnStart() {
    if (touchArea) touchArea->OnTouch.Add({this, &ScreenShotScale::ScaleChange});
    if (!scaleSlider) return;
    scaleSlider->onValueChanged.Add({this, [this](float value) {
                                         // ScaleChange stores the value before it sets the slider,
                                         // so the change that this causes is found equal here and
                                         // is not applied a second time.
                                         if (value != scaleValue) ScaleValueChange(value);
                                     }});
}

void ScreenShotScale::ScaleChange(Vec3 movement) {
    MyPlaySound::Play("咔", 0);
    // A movement of 100 pixels adds 0.2, taking the zoom from 0.5 to 0.7.
    ScaleValueChange(std::clamp(scaleValue + movement.y / kPixelsForWholeZoom, 0.0f, 1.0f));
    // The knob goes along, or the zoom would jump when it is next taken.
    if (scaleSlider) scaleSlider->SetValue(scaleValue);
}

void ScreenShotScale::ScaleValueChange(float v) {
    // This one may be left unset without an error, unlike an entry of ItemArray.
    if (item) Place({item, itemPos1, itemPos2}, v);
    MyPlaySound::Play("咔", 0);
    scaleValue = v;
    ScaleAll(peopleTrans, peopleScaleMin, peopleScaleMax, v);
    ScaleAll(bgTrans, scaleMin, scaleMax, v);
    for (const ScreenShotItemPos& entry : ItemArray) Place(entry, v);
}

void ScreenShotScale::CaptureScreenshot() {
    const std::filesystem::path& folder = Devices::Current().dataFolder;
    if (Files::WritePng(folder, kPhotoFile, Display::Photograph())) Log::Info((folder / kPhotoFile).string());
}

}  // namespace shop
