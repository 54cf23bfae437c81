#pragma once

#include "platform/platform.h"

namespace shop {

/// Reveals the game's title behind a sweeping sparkle.
class TitleDisplay : public Extends<TitleDisplay> {
public:
    Ref<Image> title;
    Ref<SceneObject> effect;
    Ref<SceneObject> movePos;  ///< Where the sweep ends.

    void Play();

private:
    void OnCreate() override { title->fillAmount = 0; }
};

}  // namespace shop
