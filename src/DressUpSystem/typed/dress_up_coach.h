#pragma once

#include "DressUpSystem/typed/dress_up_game_controller.h"
#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

/// Starts the typed wardrobe, hands out the brush with the paints, and shows an idle child what to do next.
class DressUpCoach : public Extends<DressUpCoach, DressUpManagerBase> {
public:
    Ref<DressUpGameController> game;
    DressType paintType = DressType::EyeShadow;
    Ref<SceneObject> paintings;  ///< Their layer on the model.
    Ref<SceneObject> tool;       ///< Out only while the paints are.
    Ref<UIInteractiveManager> brush;
    Event<> finEvent;  ///< After the applause.

    void OnEvent(const DressUpEvent& event) override;
    /// Closes the wardrobe, and shows the whole costume to applause.
    void Finish();

private:
    void OnStart() override { game->Play(); }
    void OnFrame() override;

    bool HasPaintingToDo() const;
    void ShowHint() const;

    float idleTime_ = 0;
    int changes_ = 0;
};

}  // namespace shop
