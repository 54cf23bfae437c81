#pragma once

#include <limits>
#include <string>

#include "platform/platform.h"

namespace shop {

/// Bounces when its button is tapped.
class BtnClickEffect : public Extends<BtnClickEffect> {
public:
    Ref<SceneObject> target;  ///< Its own object when not set.

    void Click();

private:
    void OnStart() override;
};

/// Answers a tap on its button, or else a press on its object, with a sound, a swell and a sparkle.
class MyButtonClickAnim : public Extends<MyButtonClickAnim> {
public:
    bool useScale = true;
    std::string clickSoundName = "ok";
    std::string particleName = "SmallSuccess";  ///< Empty for no effect.
    float disableTime = 0;                      ///< How long the button rests after each tap.
    double lastClickTime = std::numeric_limits<float>::lowest();

    void Init();
    void BtnClick();

private:
    void OnStart() override;
};

}  // namespace shop
