#pragma once

#include "platform/photo/photo_camera.h"
#include "platform/platform.h"

namespace shop {

/// The preview of a new photo, which the child keeps or throws away.
class MyValidationCanvas : public Extends<MyValidationCanvas> {
public:
    Ref<PhotoCamera> m_ScreenshotManager;  ///< By default the scene's.
    Ref<Canvas> m_Canvas;
    Ref<SceneObject> m_ImageContainer;
    Ref<Image> m_Texture;  ///< Shows the photo.
    Ref<Button> saveBtn;
    Ref<Button> cancelBtn;
    Ref<Button> shareBtn;  ///< The scene binds it.

    /// At most once in a second and a half.
    void Capture();
    void OnCaptureEndDelegate();
    void OnDiscardCallback();
    void OnSaveCallback();

private:
    void OnStart() override;
};

/// Screenshot mode: the banner and the controls make way for a camera.
class ScreenShotManager : public Extends<ScreenShotManager> {
public:
    bool isInstance = true;
    Ref<PhotoCamera> screenshotTaker;
    Ref<MyValidationCanvas> validationCanvas;
    Event<> FinishEvent;

    static Ref<ScreenShotManager>& Instance() { return Registered<ScreenShotManager>(); }

    void Show();
    void Hide();
    void ShowPreview();
    /// Shares the photo taken last, if there is one.
    void ShareImg();

    CALLABLE_BY_NAME(Show, Hide, ShowPreview, ShareImg)

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void BringBannerBack();

    bool bannerHidden_ = false;
    bool shareWanted_ = false;
    NotCopied<Files::PngWriting> sharing_;
    Picture shared_;
};

/// The button that opens screenshot mode.
class ScreenShotShowBtn : public Extends<ScreenShotShowBtn> {
public:
    void ShowScreenShot() { ScreenShotManager::Instance()->Show(); }
};

/// The click of the shutter.
class ScreenshotSound : public Extends<ScreenshotSound> {
public:
    void Sound();
};

}  // namespace shop
