/*
 * Picks one of two games by the current game type, where everything but QingJie counts as paying,
 * and drives it by messages: "Init" goes out before "Play", unless isTest skips both at the start.
 */
#include "game/minigames/cashier/cashier_desk.h"

#include "foundation/my_message.h"
#include "game/day/supermarket_game_manager.h"

namespace shop {
namespace {

bool IsPaying() {
    return SupermarketGameManager::Instance()->currentGameType != GameType::QingJie;
}

}  // namespace

void ShouYinTaiTotalCtrl::OnStart() {
    if (isTest) return;
    MyMessage::SendMessageOneTime(GameOfTheMode(), "Init");
    guKe->SetActive(IsPaying());
    Play();
}

void ShouYinTaiTotalCtrl::Play() {
    MyMessage::SendMessageOneTime(GameOfTheMode(), "Play");
}

Ref<SceneObject> ShouYinTaiTotalCtrl::GameOfTheMode() const {
    return IsPaying() ? shouKuanGO : qingJieGO;
}

}  // namespace shop
