#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/ui/scroll_view.h"
#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"
#include "ui/scale_controller.h"

namespace shop {

/// A map of levels: it zooms in on the chosen one, walks the avatar there and opens its scene. The avatar's
/// `PathMovementItem` goes on the same object.
class MapSceneTemplate : public Extends<MapSceneTemplate> {
public:
    Ref<SceneObject> targetTran;  ///< Where on screen the zoom brings the chosen level.
    Ref<SceneObject> buttonPack;
    Ref<SceneObject> markPack;
    Refs<Button> buttons;
    Refs<SceneObject> marks;      ///< Each level's place on the path.
    Ref<SceneObject> playerMark;  ///< The avatar; optional.
    Refs<ViewDisplay> viewDisplays;
    Refs<ViewItemDisplay> viewItemDisplays;
    Ref<SceneObject> EffectGO;
    float scaleValue = 1.2f;
    Ref<ScrollView> scrollRect;  ///< Optional.
    Ref<ScaleController> scaleController;
    // The bounds of the zoom's position.
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    std::vector<std::string> sceneNames;  ///< Levels beyond its end are "Level" and their number from 1.
    std::string BGMusic;
    bool autoOpenAllLevel = true;
    bool LevelBtnIsClicked = false;
    std::string levelName;

    void LevelBtnClick(int levelIndex);
    /// Stands the avatar on the level chosen last.
    void LoadData();
    /// When the level has no scene, the map is left ready for another choice.
    void ToLevel();
    void AllLevelUnlock();
    void ClearPassedLevel();

    CALLABLE_BY_NAME(ToLevel, LoadData, AllLevelUnlock, ClearPassedLevel)

private:
    void OnStart() override;

    void Connect(Ref<Button> button, int levelIndex);
    int LastLevel() const;
    void ZoomOnto(Ref<SceneObject> button);
    void WalkTo(int levelIndex);
    void Reopen();

    bool scrolledSideways_ = false;
    bool scrolledUpAndDown_ = false;
};

/// Buttons that each choose a game for the one sorting scene.
class MapManager : public Extends<MapManager> {
public:
    Refs<Button> btnArray;
    std::vector<std::string> sceneNameArray;  ///< The game's name, for each button.
    Event<> finEvent;

    void ToScene(const std::string& sceneName);
    void Finish() { finEvent.Raise(); }
    void Play() {}

private:
    void OnStart() override;
};

/// The outline of a map's controller.
class MapGameManager : public Extends<MapGameManager> {
public:
    Event<> finEvent;

    void Finish() { finEvent.Raise(); }
    void Play() {}
};

/// Marks a place for whoever lays out a scene. The player never sees it.
class Mark : public Extends<Mark> {};

}  // namespace shop
