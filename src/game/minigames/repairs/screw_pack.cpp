/*
 * Swaps one dropped screwdriver for the pack's own tool and lets that tool work four screws in
 * order. `Visit` starts a screw, whose `finEvent` leads through `Leave` to the next visit or,
 * after the last, to `SwapBack`. Only then does the dropped tool come back and the pack raise its
 * own `finEvent`, so a screw that never raises its event holds up the whole chain.
 */
#include "game/minigames/repairs/screw_pack.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/repairs/screw_anims.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFlightTime = 0.2f;
constexpr float kSwapTime = 0.3f;
constexpr float kArrivalTime = 0.5f;
constexpr float kRestBetweenScrews = 1.5f;
constexpr float kSwapBackTime = 1;

}  // namespace

void LuoSiDaoTotalCtrl::OnStart() {
    for (const Ref<DragItemAnimLauncher>& screw : Screws()) InitItem(screw->Object());
    defPos = targetDefPos->Position();
}

void LuoSiDaoTotalCtrl::InitItem(Ref<SceneObject> item) {
    // Launchers of another class are left as they are.
    if (const auto screw = item->Get<Lv2ShuGuiLuoSiAnim>()) screw->successEffect = false;
}

void LuoSiDaoTotalCtrl::AnimPlay(Ref<SceneObject> targetGO) {
    target = targetGO;
    Tweens::Move(target, go->Position(), kFlightTime);
    MyUGUI::FadeWithRay(target, 0, kSwapTime);
    MyUGUI::FadeWithRay(go, 1, kSwapTime);
    go->SetActive(true);
    MyPennock::Run(kSwapTime, {this, [this] { Visit(0); }});
}

void LuoSiDaoTotalCtrl::Visit(std::size_t screw) {
    MyPlaySound::Play("daojuchuxian", 0);
    // The listener is added before the screw starts, so that even an immediate end is heard.
    Screws()[screw]->finEvent.Add({this, [this, screw] { Leave(screw); }});
    Screws()[screw]->AnimPlay(go);
    // The tool's home moves along with it, so that it waits at this screw when it is handed back.
    MyPennock::Run(kArrivalTime, {this, [this] { go->Get<DragItem>()->ChangeParent(Object()); }});
}

void LuoSiDaoTotalCtrl::Leave(std::size_t screw) {
    // Screws 0 to 2 lead on to the next one, and 3 ends the round.
    if (screw + 1 < Screws().size()) {
        MyPennock::Run(kRestBetweenScrews, {this, [this, screw] { Visit(screw + 1); }});
    } else {
        SwapBack();
    }
}

void LuoSiDaoTotalCtrl::SwapBack() {
    target->SetPosition(defPos);
    MyUGUI::FadeWithRay(target, 1, kSwapBackTime);
    MyUGUI::FadeWithRay(go, 0, kSwapBackTime);
    MyPennock::Run(kSwapBackTime, {this, [this] {
                                       target->SetActive(true);
                                       Finish();
                                   }});
}

}  // namespace shop
