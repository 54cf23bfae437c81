#pragma once

#include <string>

#include "foundation/my_message.h"
#include "game/minigames/puzzle/operating_arm.h"
#include "game/minigames/puzzle/puzzle_item.h"

namespace shop {

class ScrollView;

/// The building-block game: the child builds what she likes, and finds it there again next time.
class PuzzleCtrl : public Extends<PuzzleCtrl> {
public:
    static Ref<PuzzleCtrl>& Instance() { return Registered<PuzzleCtrl>(); }

    /// A building holds no more parts, so that a frame stays short even when all of them lie in one heap.
    static constexpr int kMostParts = 200;

    Ref<PuzzleStartArea> puzzleStartArea;
    Ref<OperatingArmCtrl> operatingArmCtrl;
    Ref<SceneObject> factoryArea;  ///< The parent of every placed part.
    bool nextBtnIsShow = false;
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> classBtn;  ///< The palette's panel.
    MyMessage finishMessage;
    bool AutoLoad = true;
    bool PuzzleItemEditor = true;  ///< When false, loaded parts are fixed pictures.
    /// The next button needs more than this. A part counts once for each of this object, the start area and
    /// the building area that it lies below.
    int enoughtCount = 5;
    Ref<SceneObject> pickUpGO;       ///< The part last taken, also after it is put down.
    std::string saveKey = "Puzzle";  ///< Only a switch: when empty, nothing is saved or loaded.

    void Play();
    void NextBtnClick();
    void Save();
    /// True when a building was stored. Of a stored building too large to hold, the first parts are loaded.
    bool Load();
    void FinishEvent() { finishMessage.SendMessage(); }

    void OperateStart(Ref<PuzzleItem> item);
    void OperateEnd();
    /// Frees the arm for another part; the one that it holds would otherwise stay hidden for good.
    void PutDownHeldPart();
    /// Deletes every loose part.
    void DestoryItem();
    void DestoryPickUpItem();
    void FinishCheck();
    /// It holds `kMostParts`.
    bool IsFull() const;

    /// Makes firm the parts that are joined to the start area, and all others loose.
    void CheckAllItem();
    /// Moves the parts in `list` from `allItems` to the end of `saveItems`.
    static void CheckCollisionList(const Refs<SceneObject>& list, Refs<PuzzleItem>& allItems,
                                   Refs<PuzzleItem>& saveItems);
    /// The parts of `list2` whose objects are in `list1`, each once and in the order of `list1`.
    static Refs<PuzzleItem> GetSameItems(const Refs<SceneObject>& list1, const Refs<PuzzleItem>& list2);

    CALLABLE_BY_NAME(NextBtnClick, FinishEvent, Save, OperateEnd, CheckAllItem)

private:
    void OnCreate() override;
    void OnStart() override;

    void TakeOverFrom(Ref<SceneObject> copy);
    Refs<PuzzleItem> CountedParts() const;
};

/// A palette button: a pull takes a new part out, and a tap sends one to the middle.
class PuzzleItemCreater : public Extends<PuzzleItemCreater> {
public:
    Ref<SceneObject> prefab;

    void CreateEntiry();
    void CreateEntityAtCenter();

private:
    void OnStart() override;
    void OnFrame() override;

    /// A full building takes no more parts. Says whether it was.
    bool RefuseWhenFull();
    Ref<PuzzleItem> CreatePart(bool firm);
    /// A pull is told apart from a tap's wobble only once the finger has gone further than a tap goes, so
    /// that a tap lifted before that sends its part to the middle.
    void AwaitPull();
    void PullBeyondATap();

    Ref<ScrollView> pausedList_;
    bool pullAwaited_ = false;
};

}  // namespace shop
