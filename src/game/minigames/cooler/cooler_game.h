#pragma once

#include "game/minigames/cooler/tidy_spot.h"
#include "game/minigames/goods_swap/replenishment_game2.h"
#include "interaction/drag/one_time_drop.h"
#include "ui/scale_controller.h"

namespace shop {

/// The morning task at the drinks cooler. The child plugs it in, opens its doors, swaps the stale drinks and
/// shuts the doors; then goes from door to door, standing up what has fallen over. Each upgrade brings one
/// more door into play. The doors' gestures are played twice, so they must not destroy themselves.
class YinLiaoZhengLiGameManager : public Extends<YinLiaoZhengLiGameManager> {
public:
    Ref<ScaleController> scaleController;
    Ref<DragItemTrigger1Time> chaTouDrag;  ///< The plug.
    Ref<SceneObject> chaTouDisplay;        ///< The plugged-in look.
    Refs<SceneObject> blackDoors;          ///< The dark behind the doors, until the lights come on.

    // For each door: the gestures that open and close it, the door, and the spots behind it.
    Ref<ArrowOrbitBtn> arrowOrbitBtn1;
    Ref<ArrowOrbitBtn> arrowOrbitBtn1_2;
    Ref<SceneObject> door1;
    Ref<SceneObject> doorOpen1;  ///< Fades in as any door opens, and out as any closes.
    Refs<ZhengLiBtn> zhengLiBtnArray1;
    Ref<ArrowOrbitBtn> arrowOrbitBtn2;
    Ref<ArrowOrbitBtn> arrowOrbitBtn2_2;
    Ref<SceneObject> door2;
    Refs<ZhengLiBtn> zhengLiBtnArray2;
    Ref<ArrowOrbitBtn> arrowOrbitBtn3;
    Ref<ArrowOrbitBtn> arrowOrbitBtn3_2;
    Ref<SceneObject> door3;
    Refs<ZhengLiBtn> zhengLiBtnArray3;

    Refs<SceneObject> hideGOs;
    Ref<ReplenishmentGame2> replenishmentGame;

    // The door that the child is at.
    Ref<ArrowOrbitBtn> currentArrBtn1;  ///< Its first gesture.
    Ref<ArrowOrbitBtn> currentArrBtn2;  ///< The one that closes it.
    Ref<SceneObject> door;
    Ref<SceneObject> doorOpen;
    Refs<ZhengLiBtn> zhengLiBtnArray;
    int guiTaiIndex = 0;     ///< The next door.
    int guiTaiIndexMax = 0;  ///< The last door in play.
    Event<> finEvent;

    void Init();
    /// Makes some of these spots untidy, but never all of several.
    void InitHuoJia(const Refs<ZhengLiBtn>& huoWuArray);
    void Play() { ChaTouStart(); }
    void ChaTouStart();
    void ChaTouEnd();

    // All doors open, for the swap.
    void OpenDoorStart();
    void OpenDoor1Time();
    void OpenDoorEnd();

    // All doors close.
    void CloseDoorStart();
    void CloseDoor1Time();
    void CloseDoorEnd() { Finish(); }

    // Each door in turn is opened, tidied behind and closed.
    void ZhengLiStart();
    void ZhengLiStep2();
    void FinishCheck();
    void CloseDoor();

    void Finish();

private:
    using Step = void (YinLiaoZhengLiGameManager::*)();

    bool IsPastLastDoor() const { return guiTaiIndex > guiTaiIndexMax; }
    void LightUp();
    void GoToNextDoor();
    void AskToOpen(Step next);
    void AskToClose(Step next);
    void AfterClosing();

    bool isTidying_ = false;
};

}  // namespace shop
