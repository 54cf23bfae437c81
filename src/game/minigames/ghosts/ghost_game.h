#pragma once

#include "foundation/singleton.h"
#include "game/minigames/ghosts/swatting.h"

namespace shop {

/// A ghost that floats across the screen. Its `movePath` is that of its swoop at the pet.
class GhostItemCtrl : public Extends<GhostItemCtrl, Swattable> {
public:
    Ref<SceneObject> display;  ///< The picture, drawn facing right.
    Ref<SceneObject> before;   ///< Its children are the looks to choose from.
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    float moveTime = 10;

    void Play() override;
    /// It has reached the pet: it swoops, and gets away.
    void Attack();

    CALLABLE_BY_NAME(Attack)

private:
    void OnStart() override;
    void GetAway();
};

/// Ghosts float by one after another, and the child swats them. Time all but stops for a child who has not
/// found out how, so the swatter must go home at once when it is let go: give it a `backHomeTime` of 0.
class GhostGame : public Singleton<GhostGame, SwattingGame> {
public:
    Refs<SceneObject> startPosArray;
    Refs<SceneObject> endPosArray;
    Ref<SceneObject> ghostParent;       ///< Of every living ghost.
    Ref<SceneObject> ghostPrefabsTran;  ///< Its children are the ghosts to copy.
    bool isPlaying = false;
    bool isTeaching = true;  ///< The lesson is still due.

    void Play();
    /// Takes a ghost's swatter target out of the game.
    void PetBeAttacked(Ref<SceneObject> ghost);
    void Finish();

private:
    void OnFrame() override;
    void Teach();
    void SpawnGhost();
    void ClearGhosts();
};

}  // namespace shop
