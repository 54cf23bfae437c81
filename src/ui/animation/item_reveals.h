#pragma once

#include <string>

#include "platform/platform.h"
#include "ui/animation/move_path.h"

namespace shop {

/// An object that appears with a little show when a step of a game sends it a message.
class ItemDisplayAnimBase : public Extends<ItemDisplayAnimBase> {
public:
    Event<> finEvent;

    virtual void Show() {}
    /// Points out where the object belongs.
    virtual void ShowGuide();
    virtual void HideGuide() {}

    void AnimPlay();
    void PlayAnim();
    void Play() {}
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Show, ShowGuide, HideGuide, AnimPlay, PlayAnim, Finish)
};

/// Grows, spins or fades into view.
class ItemDisplayAnim : public Extends<ItemDisplayAnim, ItemDisplayAnimBase> {
public:
    bool IsRotate = false;
    bool topLayerWhenAnim = false;
    std::string soundName = "huanyifu";
    bool IsScale = true;
    float scaleStart = 0.01f;
    float scaleEnd = 1.1f;  ///< How far it overshoots before it settles at 1.
    float defAlpha = 0;     ///< Until it is shown.
    bool IsFade = false;
    float time = 1;
    Event<> showEvent;
    bool AutoParticle = true;

    void Show() override;

private:
    void OnCreate() override;
};

/// The same, with a dashed outline for its hint.
class ItemDisplayAnimWithGuide : public Extends<ItemDisplayAnimWithGuide, ItemDisplayAnim> {
public:
    Ref<SceneObject> xuXian;  ///< The outline.

    void ShowGuide() override;
    void HideGuide() override;
};

/// Arrives along a path.
class ItemDisplayAnim2 : public Extends<ItemDisplayAnim2, ItemDisplayAnimBase> {
public:
    float time = 1;
    bool AutoParticle = true;
    std::string soundName = "huanyifu";
    Ref<UIMovePath> movePath;
    // These four are not read.
    bool IsRotate = false;
    bool IsScale = true;
    bool IsFade = false;
    float scaleValue = 1.1f;

    void Show() override;

private:
    void OnCreate() override;
};

/// Grows or shrinks into place, in front of the scene.
class ItemDisplayAnim3 : public Extends<ItemDisplayAnim3, ItemDisplayAnimBase> {
public:
    float time = 1;
    float scaleEndValue = 1;
    bool AutoParticle = true;
    Event<> finEvent;  ///< Takes the place of the base's.

    void Show() override;
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnCreate() override;
};

/// An old picture that melts into a new one.
class ItemFadeChange : public Extends<ItemFadeChange> {
public:
    Ref<SceneObject> itemNew;
    Ref<SceneObject> itemOld;

    void Play();
    void Show() { Play(); }
    void AnimPlay() { Play(); }
    void PlayAnim() { Play(); }
    /// Takes the pictures from the children "new" and "old" if need be, and shows the old one.
    void EditorInit();

    CALLABLE_BY_NAME(Show, AnimPlay, PlayAnim)
};

/// A prize that leaps up and whirls down into place. Its object also holds a `UIRotate`.
class ItemShowAnim : public Extends<ItemShowAnim> {
public:
    Ref<SceneObject> image;

    void Show();

    CALLABLE_BY_NAME(Show)
};

}  // namespace shop
