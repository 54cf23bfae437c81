#pragma once

#include "platform/platform.h"

namespace shop {

enum class BackActionType { ExitGame, BackToMap, BackToStart };

/// What the back key does in this scene.
class BackBtnAction : public Extends<BackBtnAction> {
public:
    BackActionType backActionType = BackActionType::ExitGame;

private:
    void OnFrame() override;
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
