#pragma once

#include "game/minigames/goods_swap/replenishment_game2.h"
#include "interaction/rubbing/rub_task.h"
#include "platform/platform.h"

namespace shop {

/// The evening's work in the warehouse: mop, vacuum, swap the stale goods. Then the next day begins.
class CangKuGameManager : public Extends<CangKuGameManager> {
public:
    Ref<DragWithFloatValue2> tuoBaGame;  ///< The mop.
    Ref<SceneObject> tuoBaPack;
    Ref<DragWithFloatValue2> xiChenQiGame;  ///< The vacuum cleaner.
    Ref<SceneObject> xiChenQiPack;
    Ref<ReplenishmentGame2> tiHuanGame;  ///< The swap.
    Event<> finEvent;

    void Play();
    void QingJieStart();
    void Finish();
};

}  // namespace shop
