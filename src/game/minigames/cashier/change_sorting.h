#pragma once

#include "interaction/drag/drop_animation.h"

namespace shop {

/// How many notes of each value a customer pays with.
struct Notes {
    /// Breaks a bigger note wherever a smaller value would be missing, so that there is more to sort.
    static Notes For(int amount);

    int twenties = 0;
    int tens = 0;
    int fives = 0;
    int ones = 0;

    bool operator==(const Notes&) const = default;
};

/// The child sorts the customer's notes into the till's drawer. Its object has a `ViewItemDisplay`.
class LingQianGuiLeiGame : public Extends<LingQianGuiLeiGame> {
public:
    Ref<SceneObject> dragPack;     ///< Holds the notes.
    Ref<SceneObject> targetPack;   ///< Holds the drawer's slots.
    Ref<SceneObject> gold1Prefab;  ///< Each note is named like its slot.
    Ref<SceneObject> gold5Prefab;
    Ref<SceneObject> gold10Prefab;
    Ref<SceneObject> gold20Prefab;
    int golds = 0;  ///< The amount paid.
    int dragItemCount = 0;
    int score = 0;  ///< The notes sorted so far.
    Event<> finEvent;

    /// With nothing to pay, it finishes at once.
    void Play();
    void CreateEntity(Ref<SceneObject> prefab);
    void AddScore();
    /// Credits the day's takings.
    void Finish();

private:
    void AimAtItsSlot(Ref<DragItem> note) const;
};

/// The drawer's slot for the notes of one value.
class LingQianAnim : public Extends<LingQianAnim, DragItemAnimLauncher> {
public:
    Ref<SceneObject> slot;

    void AnimPlay(Ref<SceneObject> targetGO) override;
    void Play() {}
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override { slot = Object(); }

    void Count(Ref<SceneObject> note);
};

}  // namespace shop
