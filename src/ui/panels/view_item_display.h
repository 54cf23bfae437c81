#pragma once

#include <string>

#include "ui/panels/animated_panel.h"

namespace shop {

/// Makes one object appear and disappear, with a short animation and a sound.
class ViewItemDisplay : public Extends<ViewItemDisplay, AnimatedPanel> {
public:
    ViewItem viewItem;
    bool HideAtStart = true;
    bool ShowAtStart = false;
    DisplayAnimType displayAnimType = DisplayAnimType::Scale;  ///< Read only on creation.
    Event<> finishDelegate;  ///< After each show and each hide that ran to its end.
    float delayTime = 0;
    float SoundDelayTime = 0.1f;  ///< Below 0 there is no standard sound.
    std::string SoundName;        ///< Plays at once, in place of the standard sound.
    std::vector<Tween> tweeners;
    Refs<ParticleSystem> particles;
    bool m_isShowing = false;
    bool ChangeGOActive = false;  ///< Also switches the object on and off.

    CALLABLE_BY_NAME(Show, Hide, ShowImmediately, HideImmediately, CurrentActionEnd)

    bool isShowing() const { return m_isShowing; }

    /// These play in full even when the panel is in that state already, unless asked to check.
    void Show();
    void Hide();
    void Show(bool checkIsShowing);
    void Hide(bool checkIsShowing);
    /// The animation alone, outside the queue and `delayOffset` seconds late.
    void Show(float delayOffset);
    void Hide(float delayOffset);
    /// These overrule every earlier request, and leave position, rotation and scale as they are.
    void ShowImmediately();
    void HideImmediately();

    void Init();
    void ShowParticle();
    void ClearHistory();

private:
    void OnCreate() override;
    void OnFrame() override;
    void RunShow() override;
    void RunHide() override;

    void Animate(const UIAnimation& animation, float delay, void (ViewItemDisplay::*end)());
    void ReachEnd();
    void End();
    void HideEnd();
    void FinishRequest();
    void SetAtOnce(bool showing);
    void HideParticles();
    void DeactivateLater();

    int animationCount_ = 0;
    void (ViewItemDisplay::*pendingEnd_)() = nullptr;  ///< What the running animation leads to.
};

}  // namespace shop
