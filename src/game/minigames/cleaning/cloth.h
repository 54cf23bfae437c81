#pragma once

#include <string>

#include "interaction/drag/drop_animation.h"
#include "interaction/probes/touch_reporters.h"
#include "ui/animation/move_path.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// A dirty spot, which takes the cloth that is brought to it and gives it back once it is clean.
class DirtySpot : public Extends<DirtySpot, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;     ///< Holds the cloth.
    Ref<UIMovePath> movePath;  ///< Wipes with it.
    Ref<SceneObject> display;  ///< The dirt.
    Ref<ParticleSystem> liZi;  ///< The suds.

protected:
    void TakeCloth(Ref<SceneObject> cloth);
    void Wipe();
    void ReturnCloth(Ref<SceneObject> cloth);
};

/// A spot that the cloth wipes by itself, in three seconds.
class MaBuCaAnim : public Extends<MaBuCaAnim, DirtySpot> {
public:
    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void WipeAway();
};

/// A spot that the child must rub, once the cloth is on it.
class MaBuCaAnim2 : public Extends<MaBuCaAnim2, DirtySpot> {
public:
    std::string soundName = "shua";
    float durationTime = 3;  ///< Of steady rubbing.
    Ref<MyTouchPad> touchPad;
    float value = 0;                 ///< How much is wiped, from 0 to 1.
    Ref<ViewItemDisplay> guideView;  ///< The hint to rub.
    Ref<SceneObject> target;         ///< The cloth.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play();
    /// One rubbing movement.
    void ValueAdd();
    void Finish();

private:
    void OnStart() override { SetTouchable(false); }
    void OnFrame() override;
    void SetTouchable(bool touchable);
};

/// The cloth game: the child takes the cloth from spot to spot and rubs each clean.
class MaBuGame : public Extends<MaBuGame> {
public:
    Ref<DragItem> maBu;              ///< The cloth.
    Refs<MaBuCaAnim2> maBuCaAnim2s;  ///< Every spot below the game.
    float lastValue = 0;             ///< What the progress bar shows.
    bool isPlaying = false;
    Event<> finEvent;

    void Play();
    void Finish();

private:
    void OnStart() override { maBuCaAnim2s = Object()->GetAllInChildren<MaBuCaAnim2>(); }
    void OnFrame() override;
};

}  // namespace shop
