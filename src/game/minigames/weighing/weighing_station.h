#pragma once

#include "game/minigames/repairs/screen_repair.h"
#include "game/minigames/weighing/weighing_game.h"
#include "interaction/rubbing/rub_task.h"

namespace shop {

/// The weighing station: a customer's goods are weighed here, or in the morning the scale is wiped and
/// mended.
class ChengZhongTotalManager : public Extends<ChengZhongTotalManager> {
public:
    Ref<SceneObject> qingJieGO;            ///< Everything for cleaning.
    Ref<DragWithFloatValue2> maBuGame;     ///< The wipe with the cloth.
    Ref<Button> xiuLiBtn;                  ///< Begins the repair.
    Ref<PingMuXiuLiGame> pingMuXiuLiGame;  ///< The repair.
    Ref<SceneObject> sunHuai;              ///< The scale's broken look.
    Ref<SceneObject> chengZhongGO;         ///< Everything for weighing.
    Ref<ChengZhongGameManager> chengZhongGame;
    bool isTest = false;  ///< Sets up neither.
    Event<> finEvent;

    /// The scene calls this once it has started.
    void Play();
    void QingJieInit();
    void ChengZhongInit();
    void MaBuStart();
    void MaBuEnd();
    void ChengZhongGamePlay();
    void Finish();

private:
    void OnStart() override;
    void BeginRepair();
};

}  // namespace shop
