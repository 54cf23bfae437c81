/*
 * Takes a photo late in the frame and writes it out through one background saving at a time.
 * `shots_` numbers the photos, and that number lets a repeated `Export` tell whether the current
 * one is saved, being written or waiting. `OnLateFrame` settles a finished saving and starts the
 * next before it takes a wanted photo.
 */
#include "platform/photo/photo_camera.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/devices.h"
#include "platform/draw/display.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"

namespace shop {

void PhotoCamera::Export() {
    if (!photo_) return;
    if (savedShot_ == shots_) {
        onExported.Raise();
        return;
    }
    const bool asked = (saving_->Busy() && savingShot_ == shots_) ||
                       std::ranges::any_of(waiting_, [&](const Saving& each) { return each.shot == shots_; });
    if (asked) return;  // It is answered when that one is saved.
    waiting_.push_back({shots_, photo_.ToBitmap()});
    SaveNext();
}

void PhotoCamera::SaveNext() {
    if (saving_->Busy() || waiting_.empty()) return;
    // Kept apart from `shots_`, which may move on meanwhile: if shot 2 is taken while shot 1 is
    // written, `savedShot_` becomes 1 and exporting shot 2 still writes a file.
    savingShot_ = waiting_.front().shot;
    saving_->Begin(
        Devices::Current().dataFolder, [](int number) { return Format("photos/photo-{:03}.png", number); },
        std::move(waiting_.front().bitmap));
    waiting_.pop_front();
}

void PhotoCamera::OnStart() {
    // A scene starts behind the loader's curtain, where a long frame is not seen.
    Devices::Current().graphics->PrepareCapture(Screen::Size());
}

void PhotoCamera::OnLateFrame() {
    if (const std::optional<bool> saved = saving_->Finished()) {
        if (*saved) {
            savedShot_ = savingShot_;
            onExported.Raise();
        } else {
            // `savedShot_` stays as it was, so a later `Export` of the same photo tries again.
            onExportFailed.Raise();
        }
        SaveNext();
    }
    // Clears the wish as it reads it, so several `Capture` calls before this point give one photo.
    if (!std::exchange(wanted_, false)) return;
    photo_ = Picture::FromBitmap(CaptureWithoutControls());
    ++shots_;
    onCaptureEnd.Raise();
}

Bitmap PhotoCamera::CaptureWithoutControls() const {
    // They are made transparent, since switching them off would run their hooks and end their routines.
    std::vector<std::pair<Ref<AlphaGroup>, float>> hidden;
    for (const Ref<Canvas>& canvas : Scene::FindAll<Canvas>()) {
        // Without a `controlsOrder` no canvas is hidden.
        if (!controlsOrder || canvas->EffectiveOrder() < *controlsOrder) continue;
        const Ref<AlphaGroup> group = canvas->Object()->GetOrAdd<AlphaGroup>();
        hidden.emplace_back(group, std::exchange(group->alpha, 0.0f));
    }
    Bitmap screen;
    Guarded("photo", [&] { screen = Display::Photograph(); });
    for (const auto& [group, alpha] : hidden) group->alpha = alpha;
    return screen;
}

}  // namespace shop
