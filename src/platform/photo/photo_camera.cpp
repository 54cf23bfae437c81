#include "platform/photo/photo_camera.h"

#include "platform/core/log.h"
#include "platform/devices.h"
#include "platform/draw/display.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

std::string FreePhotoName(const std::filesystem::path& folder) {
    std::error_code reportedOnWriting;
    for (int number = 1;; ++number) {
        std::string name = Format("photos/photo-{:03}.png", number);
        if (!std::filesystem::exists(folder / name, reportedOnWriting)) return name;
    }
}

}  // namespace

void PhotoCamera::Export() {
    if (!photo_ || exported_ || saving_->Busy()) return;
    const std::filesystem::path& folder = Devices::Current().dataFolder;
    saving_->Begin(folder, FreePhotoName(folder), photo_.ToBitmap(), Files::Earlier::Kept);
    savingShot_ = shots_;
}

void PhotoCamera::OnStart() {
    // A scene starts behind the loader's curtain, where a long frame is not seen.
    Devices::Current().graphics->PrepareCapture(Screen::Size());
}

void PhotoCamera::OnLateFrame() {
    if (const std::optional<bool> saved = saving_->Finished()) {
        exported_ = *saved && savingShot_ == shots_;
        if (*saved) onExported.Raise();
    }
    if (!std::exchange(wanted_, false)) return;
    photo_ = Picture::FromBitmap(CaptureWithoutControls());
    exported_ = false;
    ++shots_;
    onCaptureEnd.Raise();
}

Bitmap PhotoCamera::CaptureWithoutControls() const {
    // They are made transparent, since switching them off would run their hooks and end their routines.
    std::vector<std::pair<Ref<AlphaGroup>, float>> hidden;
    for (const Ref<Canvas>& canvas : Scene::FindAll<Canvas>()) {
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
