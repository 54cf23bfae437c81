#pragma once

#include "platform/platform.h"

namespace shop {

class DressUpSystemCreate2;
class ImageChange;

/// A garment's picture on the model. With an `ImageChange` beside it, the child paints it on.
class DressUpEntityCtrl : public Extends<DressUpEntityCtrl> {
public:
    Ref<DressUpSystemCreate2> modelManager;

    CALLABLE_BY_NAME(ShowParticle)

    bool isImageChange() const;
    /// A painted one counts only when it is complete.
    bool IsShowing() const;

    void Init();
    /// Tells the wardrobe that the painting is done.
    void ShowParticle();
    /// A painted one that is hidden stays, for the strokes that bring the next one to rub it away.
    void Show(bool value);
    void Clear();
    void ShowImmediate();
    /// Switches it off; a painted one must then be painted afresh.
    void PutAway();
    void ShowTest() { Show(true); }
    void HideTest() { Show(false); }

private:
    void OnStart() override { Init(); }

    Ref<ImageChange> Painting() const;
    void PutOn();
    void TakeOff();
};

/// Makes a paint tool jump, to invite the child to take it.
class DressUpUseToolAnim : public Extends<DressUpUseToolAnim> {
public:
    Ref<SceneObject> item;

    void Play();
};

/// Attaches its object to another.
class DressUpAnim : public Extends<DressUpAnim> {
public:
    Ref<SceneObject> target;
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
};

}  // namespace shop
