/*
 * Runs screenshot mode, from hiding the banner to previewing, saving and sharing a photo.
 * ShowPreview starts the camera, whose end-of-capture event puts the photo into the preview; the
 * buttons there export it or just close the panel. ShareImg only raises a flag, and OnLateFrame
 * does the work: it begins writing a PNG to the cache folder and opens the share sheet once the
 * file is written.
 */
#include "services/photos/screenshot_manager.h"

#include "foundation/limit_exec.h"
#include "foundation/sound/my_play_sound.h"
#include "platform/devices.h"
#include "platform/photo/share_sheet.h"
#include "platform/storage/files.h"
#include "services/adverts/my_ad_manager.h"
#include "services/photos/screenshot_event.h"
#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kCaptureInterval = 1.5f;
constexpr char kSharedFile[] = "shared img.png";

Ref<ViewItemDisplay> PanelOf(const MyValidationCanvas& preview) {
    return preview.Object()->GetOrAdd<ViewItemDisplay>();
}

}  // namespace

void MyValidationCanvas::OnStart() {
    saveBtn->onClick.Add({this, &MyValidationCanvas::OnSaveCallback});
    cancelBtn->onClick.Add({this, &MyValidationCanvas::OnDiscardCallback});
}

void MyValidationCanvas::Capture() {
    if (!LimitExec::Instance()->IsUsable("Capture", kCaptureInterval, this)) return;
    if (!m_ScreenshotManager) m_ScreenshotManager = Scene::Find<PhotoCamera>();
    // Subscribed for this one capture, and before it starts, so that its end is not missed.
    // OnCaptureEndDelegate unsubscribes, or subscriptions would pile up with each capture.
    m_ScreenshotManager->onCaptureEnd.Add({this, &MyValidationCanvas::OnCaptureEndDelegate});
    m_ScreenshotManager->Capture();
}

void MyValidationCanvas::OnCaptureEndDelegate() {
    m_ScreenshotManager->onCaptureEnd.Remove({this, &MyValidationCanvas::OnCaptureEndDelegate});
    m_Texture->picture = m_ScreenshotManager->Photo();
    // The panel is usually on its way in already, and must not arrive twice.
    PanelOf(*this)->Show(true);
    m_Canvas->SetEnabled(true);
}

void MyValidationCanvas::OnDiscardCallback() {
    MyPlaySound::Play("daojuchuxian", 0);
    PanelOf(*this)->Hide(true);
}

void MyValidationCanvas::OnSaveCallback() {
    // There may be no camera before the first Capture; then the panel just closes.
    if (m_ScreenshotManager) m_ScreenshotManager->Export();
    PanelOf(*this)->Hide(true);
}

void ScreenShotManager::OnCreate() {
    if (isInstance) Instance() = this;
}

void ScreenShotManager::Show() {
    if (const auto bridge = MyADManager::Instance()) bridge->HideBanner();
    bannerHidden_ = true;
    ScreenShotEvent::SendEvent(true);
    Object()->Get<ViewDisplay>()->Show();
}

void ScreenShotManager::Hide() {
    BringBannerBack();
    ScreenShotEvent::SendEvent(false);
    Object()->Get<ViewDisplay>()->HideImmediately();
    FinishEvent.Raise();
}

void ScreenShotManager::ShowPreview() {
    validationCanvas->Capture();
    PanelOf(*validationCanvas)->Show(true);
}

void ScreenShotManager::ShareImg() {
    shareWanted_ = true;
}

void ScreenShotManager::BringBannerBack() {
    // Cleared so that OnLateFrame brings the banner back once, not in every frame of the loading.
    bannerHidden_ = false;
    if (const auto bridge = MyADManager::Instance()) bridge->ShowBanner();
}

void ScreenShotManager::OnLateFrame() {
    // The back key leaves without closing the mode, and the bridge outlasts the scene.
    if (bannerHidden_ && SceneLoader::IsLoading()) BringBannerBack();
    const std::filesystem::path& folder = Devices::Current().cacheFolder;
    if (const std::optional<bool> written = sharing_->Finished()) {
        if (*written) ShareSheet::Open({folder / kSharedFile, shared_, "Thanks for playing", "Enjoy Game!"});
    }
    // The flag is cleared even while a file is being written, so a request made then is dropped,
    // not queued. That also keeps shared_ unchanged while its file is being written.
    if (!std::exchange(shareWanted_, false) || sharing_->Busy()) return;
    shared_ = screenshotTaker->Photo();
    if (shared_) sharing_->Begin(folder, kSharedFile, shared_.ToBitmap());
}

void ScreenshotSound::Sound() {
    Log::Info("ScreenShot Sound");
    MyPlaySound::Play("拍照", 0);
}

}  // namespace shop
