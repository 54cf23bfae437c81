#pragma once

#include "game/minigames/cleaning/fly_game.h"
#include "game/minigames/goods_swap/replenishment_game2.h"
#include "interaction/drag/one_time_drop.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "interaction/rubbing/rub_task.h"
#include "platform/platform.h"
#include "ui/scale_controller.h"

namespace shop {

/// The morning task at a shelf: a chore of its own, then the goods swap, then back to the hall.
class AreaCleaning : public Extends<AreaCleaning> {
public:
    Event<> finEvent;

    virtual void Init() {}
    virtual void Finish();

protected:
    void SwapAndFinish(Ref<ReplenishmentGame2> swap);
};

/// The fruit stall: flies are swatted.
class ShuiGuoQingJieGameManager : public Extends<ShuiGuoQingJieGameManager, AreaCleaning> {
public:
    Ref<CangYingGame> cangYingGame;
    Ref<ReplenishmentGame2> replenishmentGame2;

    void Play();
    void Game2Start() { SwapAndFinish(replenishmentGame2); }
};

/// The vegetable stall: it is wiped with a cloth.
class ShuCaiQingJieGameManager : public Extends<ShuCaiQingJieGameManager, AreaCleaning> {
public:
    Ref<DragWithFloatValue2> maBuGame;  ///< The wipe.
    Ref<ReplenishmentGame2> changeGame;

    void Play();
    void Game2Start() { SwapAndFinish(changeGame); }
};

/// The daily goods, where the swap is all there is to do.
class RiYongPinQingJieGameManager : public Extends<RiYongPinQingJieGameManager, AreaCleaning> {
public:
    Ref<ReplenishmentGame2> replenishmentGame;

    void Play();
};

/// The seasonings: fallen shelves are set upright, one after another.
class TiaoLiaoQingJieGame : public Extends<TiaoLiaoQingJieGame, AreaCleaning> {
public:
    Refs<ArrowOrbitBtn> btns;
    Refs<SceneObject> huoJias;  ///< The fallen shelves, one for each of `btns`.
    int index = 0;
    Refs<ScaleController> scaleControllers;  ///< Zoom once their shelf is up; entries may be empty.
    Ref<ReplenishmentGame2> moveInGame;

    void Play() { ShowNext(); }
    void ShowNext();
    void Part2Start() { SwapAndFinish(moveInGame); }
    void Finish() override;

private:
    void SetUpright(int shelf);
};

/// Tips a shelf over as its cleaning game begins, since the same shelf stands upright for the customers.
class KnockedOver : public Extends<KnockedOver> {
public:
    Ref<SceneObject> shelf;
    float degrees = 0;

private:
    void OnStart() override { shelf->SetLocalAngles({0, 0, degrees}); }
};

/// The freezer, which has thawed: the puddle is mopped up and the plug goes back in.
class BingGuiQingJieGame : public Extends<BingGuiQingJieGame, AreaCleaning> {
public:
    Ref<DragWithFloatValue2> tuoBa;    ///< The mop.
    Ref<DragItemTrigger1Time> chaTou;  ///< The plug.
    Ref<SceneObject> chaTouDisplay;    ///< The plugged-in look.
    Ref<ReplenishmentGame2> replenishmentGame;
    Refs<SceneObject> hideGO;     ///< Shown only while cleaning.
    Refs<SceneObject> displayGO;  ///< Hidden while cleaning.

    void Init() override { ShowMess(true); }
    void Play();
    void ChangeGoodsStart() { SwapAndFinish(replenishmentGame); }
    void Finish() override;

private:
    void OnCreate() override { ShowMess(false); }
    void OnStart() override;
    void ShowMess(bool shown);
    void PowerOn();
};

}  // namespace shop
