/*
 * Leads the cleaning visit from stage to stage: the end of the wiping offers the cable button, the
 * button opens the wire game, and the end of that game brings the cheer and the return to the map.
 * `Init` has to come first, since it connects the button and the wire game.
 */
#include "game/minigames/repairs/till_repair.h"

#include "foundation/my_pennock.h"
#include "game/day/supermarket_game_manager.h"
#include "game/minigames/cheer.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kClothDelay = 1;
constexpr float kButtonDelay = 0.8f;
/// Long enough for the wire game's panel to leave.
constexpr float kRevealDelay = 2;
constexpr float kReturnDelay = 2;

bool IsCleaning() {
    return SupermarketGameManager::Instance()->currentGameType == GameType::QingJie;
}

}  // namespace

void ShouYinJiXiuLiGameManager::Init() {
    qingJieGOPack->SetActive(true);
    dianXianBtn->onClick.Add({this, [this] {
                                  dianXianBtn->Object()->SetActive(false);
                                  dianXianGame->Play();
                              }});
    dianXianGame->finEvent.Add({this, &ShouYinJiXiuLiGameManager::DianXianGameOver});
    MyUGUI::FadeImmediate(xianBefore, 1);
    MyUGUI::FadeImmediate(xianAfter, 0);
}

void ShouYinJiXiuLiGameManager::Play() {
    // In any other game type this starts nothing.
    if (IsCleaning()) MyPennock::Run(kClothDelay, {this, &ShouYinJiXiuLiGameManager::StartWiping});
}

void ShouYinJiXiuLiGameManager::StartWiping() {
    maBu->Play();
    maBu->finEvent.Add({this, &ShouYinJiXiuLiGameManager::OfferCableButton});
}

void ShouYinJiXiuLiGameManager::OfferCableButton() {
    MyPennock::Run(kButtonDelay, {this, [this] { dianXianBtn->Object()->Get<ViewItemDisplay>()->Show(); }});
}

void ShouYinJiXiuLiGameManager::DianXianGameOver() {
    // The wire game raises its event at once but starts hiding its panel only after 1.2 seconds,
    // which leaves 0.8 of these 2 seconds for it to go.
    MyPennock::Run(kRevealDelay, {this, [this] {
                                      ParticleManager::SmallSuccess(xianAfter, true, true);
                                      Finish();
                                  }});
}

void ShouYinJiXiuLiGameManager::Finish() {
    if (IsCleaning()) SupermarketGameManager::Instance()->isDaSaoShouYinTai = false;
    Cheer();
    // The load waits, so the event below is raised while this scene is still up.
    MyPennock::Run(kReturnDelay, {this, [] { SceneLoader::Load("Map"); }});
    finEvent.Raise();
}

}  // namespace shop
