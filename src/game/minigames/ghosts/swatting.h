#pragma once

#include "interaction/drag/drag_item.h"
#include "interaction/drag/drop_animation.h"
#include "platform/platform.h"
#include "ui/animation/move_path.h"

namespace shop {

/// What the ghost game and the fly game share: a swatter, and a count of its hits. The game's object and the
/// swatter's each carry a `ViewItemDisplay`.
class SwattingGame : public Extends<SwattingGame> {
public:
    static constexpr char kTeachingHint[] = "TeachGuide";

    Ref<DragItem> dragItem;             ///< The swatter.
    Ref<SceneObject> markEffectEndPos;  ///< Where the star for a hit flies.
    int score = 0;
    int scoreMax = 4;
    Event<> finEvent;

    virtual void AddScore();
    void GhostBeAttackedEffect(Ref<SceneObject> ghost);

private:
    void ShowScore();
};

/// A ghost or a fly. It lives below its game, and has a `GhostChuiZiAnim` below it.
class Swattable : public Extends<Swattable> {
public:
    Ref<SceneObject> moveItem;  ///< Its moving body.
    Ref<UIMovePath> movePath;
    bool isActive = false;  ///< Flying, and so buzzing.
    bool isDead = false;
    Event<> finEvent;

    virtual void Play();
    /// It stays where it is.
    virtual void AnimStop();
    /// It fades away, and then counts as a hit.
    void BeAttacked();
    void Finish() { finEvent.Raise(); }

private:
    void OnFrame() override;
};

/// The spot on a ghost or a fly that takes the swatter and swings it.
class GhostChuiZiAnim : public Extends<GhostChuiZiAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;        ///< Holds the swatter, and turns for the swing.
    Ref<SceneObject> xingXingGO;  ///< Dizzy stars, hidden at the start.

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override { xingXingGO->SetActive(false); }
    void Swing(Ref<DragItem> swatter);
    void Strike();
};

}  // namespace shop
