#pragma once

#include "platform/platform.h"

namespace shop {

enum class BackActionType { ExitGame, BackToMap, BackToStart };

/// What the back key does in this scene.
class BackBtnAction : public Extends<BackBtnAction> {
public:
    BackActionType backActionType = BackActionType::ExitGame;
    /// Where set, runs in place of the plug-in's exit dialog, which it shows with `ShowExit` once leaving the
    /// game would lose nothing, or the child has chosen to all the same.
    Callback beforeExit;

    static void ShowExit();

private:
    void OnFrame() override;
    /// The first press of a run only shows the plug-in's common page.
    void OfferToLeave() const;
};

/// Lasts the whole run, and remembers whether the player has tried to leave the game yet.
class GameSceneRunManager : public Extends<GameSceneRunManager> {
public:
    static bool& IsFirstClickExitBtn();

    void Play() {}

private:
    void OnStart() override { Object()->KeepAcrossScenes(); }
};

}  // namespace shop
