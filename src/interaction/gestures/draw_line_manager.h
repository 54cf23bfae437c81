#pragma once

#include "platform/platform.h"

namespace shop {

/// A cable that stretches between two moving things.
class DrawLineManager : public Extends<DrawLineManager> {
public:
    /// The picture is one unit tall for each so many world units, so it spans about three quarters of the gap
    /// unless the scene scales it by 1.3.
    static constexpr float kWorldPerHeightUnit = 0.013f;

    Ref<SceneObject> image;  ///< Drawn upright, with its top towards `endPos`.
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    bool isShowing = false;
    Event<> finEvent;

    void Show();
    void Hide();
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace shop
