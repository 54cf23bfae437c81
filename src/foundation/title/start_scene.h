#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

class TitleDisplay;
class ViewDisplay;
class ViewItemDisplay;

/// The title scene: its music, its opening and the start button.
class StartSceneTemplate : public Extends<StartSceneTemplate> {
public:
    Ref<shop::TitleDisplay> title;
    Ref<ViewDisplay> detailView;   ///< Optional.
    Ref<ViewDisplay> detailView2;  ///< Optional.
    Ref<SceneObject> startBtn;
    std::string StartBtnClickSound = "琴";
    std::string BGMusic;
    Ref<SceneObject> EffectPrefab;         ///< Let off on the start button.
    Ref<ViewItemDisplay> EffectAfterShow;  ///< Optional.
    std::string NextSceneName = "Map";

    void TitleDisplay();
    void DetailDisplay();
    void StartBtnClick();
    void ToMap() { SceneLoader::Load(NextSceneName); }

private:
    void OnStart() override;
};

/// Drops the shop day of an earlier visit, so that the hall begins afresh from the saved game.
class StartGameManager2 : public Extends<StartGameManager2> {
public:
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
};

}  // namespace shop
