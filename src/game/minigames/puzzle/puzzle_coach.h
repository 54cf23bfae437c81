#pragma once

#include "game/minigames/puzzle/puzzle_ctrl.h"

namespace shop {

/// Shows the builder which parts would stand, and what to do next when she stops.
class PuzzleCoach : public Extends<PuzzleCoach> {
public:
    Ref<PuzzleCtrl> puzzle;
    Ref<TrashCan> trashCan;
    Ref<SceneObject> lid;  ///< Tips up while the can is open.
    Ref<SceneObject> putDownBtn;

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowWhatStands();
    void Hint();

    double nextHintAt_ = 0;
    std::size_t hintsGiven_ = 0;
    bool lidIsUp_ = false;
};

}  // namespace shop
