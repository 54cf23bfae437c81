/*
 * Takes the level map from a choice to the loading of its scene. OnStart ties buttons and marks to
 * their indices; LevelBtnClick then locks the map, starts the zoom and the walk, saves the choice
 * and has ToLevel load the scene after kJourneyTime. LevelBtnIsClicked is the lock that turns
 * further choices away, and Reopen releases it when no load has begun. MapManager is a separate,
 * simpler menu that saves the chosen name and loads one fixed scene.
 */
#include "game/level_map/level_map.h"

#include <algorithm>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/saving/player_save_data.h"
#include "foundation/sound/my_play_sound.h"
#include "services/adverts/my_ad_manager.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/move_path.h"

namespace shop {
namespace {

constexpr int kEveryLevel = 99;
constexpr float kChosenScale = 1.2f;
constexpr float kGrowTime = 0.5f;
constexpr float kShrinkTime = 0.2f;
constexpr float kJourneyTime = 2.5f;

constexpr char kSortingScene[] = "FenJian";
constexpr float kSortingDelay = 1.5f;
constexpr float kChoiceInterval = 10;

}  // namespace

void MapSceneTemplate::OnStart() {
    if (const auto adverts = MyADManager::Instance()) adverts->ShowBanner();
    Scheduler::CancelAll();
    if (autoOpenAllLevel) AllLevelUnlock();
    if (!BGMusic.empty()) Music::Play(BGMusic);

    for (int i = 0; i < std::ssize(buttons); ++i) Connect(buttons[i], i);
    // A mark without a button gets one here, so that tapping a place on the path chooses the level
    // just as its button does.
    for (int i = 0; i < std::ssize(marks); ++i) Connect(marks[i]->GetOrAdd<Button>(), i);
    for (const auto& panel : viewDisplays) panel->Show();
    for (const auto& panel : viewItemDisplays) panel->Show();
    LevelBtnIsClicked = false;
    LoadData();
}

void MapSceneTemplate::Connect(Ref<Button> button, int levelIndex) {
    button->Object()->name = std::to_string(levelIndex);
    button->onClick.Add({this, [this, levelIndex] { LevelBtnClick(levelIndex); }});
}

int MapSceneTemplate::LastLevel() const {
    // The inner min keeps the saved index within marks, and the outer max turns a negative result,
    // such as the -1 of empty marks, into 0. With 5 marks, a saved 7 gives 4.
    return std::max(std::min(PlayerSaveData::GetLastLevel(), static_cast<int>(marks.size()) - 1), 0);
}

void MapSceneTemplate::LoadData() {
    if (!playerMark || marks.empty()) return;
    playerMark->SetParent(marks[LastLevel()]);
    playerMark->SetLocalPosition(Vec3{0});
    playerMark->SetLocalScale(1);
}

void MapSceneTemplate::LevelBtnClick(int levelIndex) {
    // Indices start at 0. With a passed level of 2, index 3 is open because 3 - 1 is not above 2,
    // while index 4 is turned away.
    if (LevelBtnIsClicked || levelIndex - 1 > PlayerSaveData::GetPassedLevel()) return;
    const Ref<SceneObject> button = buttons.at(levelIndex)->Object();
    LevelBtnIsClicked = true;
    if (scrollRect) {
        // Scrolling stays off during the journey. The former settings are kept per direction, so
        // that Reopen restores exactly what this map had.
        scrolledSideways_ = std::exchange(scrollRect->horizontal, false);
        scrolledUpAndDown_ = std::exchange(scrollRect->vertical, false);
    }
    MyPlaySound::Play("click_btn", 0);
    ZoomOnto(button);
    if (EffectGO) EffectGO->Copy(button);
    // This has to precede SetLastLevel below: WalkTo reads LastLevel as its starting point and
    // would otherwise set out from the destination.
    if (playerMark) WalkTo(levelIndex);
    Tweens::Scale(button, kChosenScale, kGrowTime).OnComplete({button, [button] {
                                                                   Tweens::Scale(button, 1.0f, kShrinkTime);
                                                               }});

    PlayerSaveData::SetLastLevel(levelIndex);
    levelName =
        levelIndex < std::ssize(sceneNames) ? sceneNames[levelIndex] : Format("Level{}", levelIndex + 1);
    CallLater(kJourneyTime, &MapSceneTemplate::ToLevel);
}

void MapSceneTemplate::ZoomOnto(Ref<SceneObject> button) {
    // The offset from the button to the target is converted from world to UI units before
    // clamping, since the bounds apply to the zoom's position.
    const Vec2 shift = (targetTran->Position() - button->Position()) / CoordinateConversion::UIDistance2World;
    scaleController->zoomPos = {glm::clamp(shift, Vec2{xMin, yMin}, Vec2{xMax, yMax}), 0};
    scaleController->ToZoom();
}

void MapSceneTemplate::WalkTo(int levelIndex) {
    if (const auto hop = playerMark->GetInChildren<UIJumpAnim>()) hop->Stop();
    const Ref<PathMovementItem> walker = Object()->Get<PathMovementItem>();
    walker->currentPathIndex = LastLevel();
    walker->MoveTo(levelIndex);
}

void MapSceneTemplate::ToLevel() {
    SceneLoader::Load(levelName);
    // Without Reopen, a load that did not begin would leave the map locked. Testing the lock as
    // well keeps a call without a choice from restoring scroll settings that were not saved.
    if (LevelBtnIsClicked && !SceneLoader::IsLoading()) Reopen();
}

void MapSceneTemplate::Reopen() {
    LevelBtnIsClicked = false;
    scaleController->ToNormal();
    if (scrollRect) {
        scrollRect->horizontal = scrolledSideways_;
        scrollRect->vertical = scrolledUpAndDown_;
    }
    if (const auto hop = playerMark ? playerMark->GetInChildren<UIJumpAnim>() : nullptr) hop->Play();
}

void MapSceneTemplate::AllLevelUnlock() {
    PlayerSaveData::SetPassedLevel(kEveryLevel);
}

void MapSceneTemplate::ClearPassedLevel() {
    PlayerSaveData::ClearPassedLevel();
}

void MapManager::OnStart() {
    for (std::size_t i = 0; i < btnArray.size(); ++i) {
        btnArray[i]->onClick.Add({this, [this, i] { ToScene(sceneNameArray.at(i)); }});
    }
    Time::SetScale(1);
}

void MapManager::ToScene(const std::string& sceneName) {
    // The name is saved before the limiter is asked, so a press that is turned away still changes
    // the chosen game.
    PlayerSaveDataEx::SetGameName(sceneName);
    if (!LimitExec::Instance()->IsUsable("MapBtnClick", kChoiceInterval, this)) return;
    MyPennock::Run(kSortingDelay, {this, [] { SceneLoader::Load(kSortingScene); }});
}

}  // namespace shop
