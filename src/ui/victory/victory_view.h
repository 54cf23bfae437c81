#pragma once

#include <string>

#include "platform/platform.h"
#include "services/photos/screenshot_event.h"

namespace shop {

/// The end of a game: a panel, confetti, a fanfare and a button that leads on.
class VictoryView : public Extends<VictoryView> {
public:
    Ref<SceneObject> particlePack;
    Refs<SceneObject> particles;
    std::string nextSceneName = "Map";
    Ref<Button> nextBtn;

    static Ref<VictoryView>& Instance() { return Registered<VictoryView>(); }

    void Victory();
    /// Goes to screenshot mode first; the panel arrives when that is closed.
    void VictoryWithSrceenShotModel();
    void Stop();
    void PlaySound();
    void ToMap();

    CALLABLE_BY_NAME(Victory, VictoryWithSrceenShotModel, Stop, PlaySound, ToMap)

private:
    void OnCreate() override { Instance() = this; }
    void OnStart() override;
    void FollowScreenshotMode();
    void PutAwayParticles();
};

/// Notes a victory in the log, for a scene that has no panel for it.
class VictoryViewCtrl : public Extends<VictoryViewCtrl> {
public:
    static Ref<VictoryViewCtrl>& Instance() { return Registered<VictoryViewCtrl>(); }

    void Show() { Log::Info("Victory"); }

    CALLABLE_BY_NAME(Show)

private:
    void OnCreate() override { Instance() = this; }
};

/// Takes its panel out of the picture while screenshot mode is open, or shows it only then.
class DisplayWithSS : public Extends<DisplayWithSS, MyScreenShotEventBase> {
public:
    bool IsActive = false;
    bool IsSameDisplay = false;  ///< It comes and goes with the mode, where others make way for it.

    void OnEvent(const ScreenShotEvent& event) override;
};

}  // namespace shop
