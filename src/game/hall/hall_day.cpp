// The hall's day: preparation, trading and the summary.

#include <algorithm>

#include "foundation/helpers/activation.h"
#include "foundation/my_pennock.h"
#include "foundation/saving/display_sl.h"
#include "foundation/sound/my_play_sound.h"
#include "game/customers/customer_display.h"
#include "game/economy/gold_coin_display.h"
#include "game/hall/door_ctrl.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

using Action = SupermarketGameManager::CustomerActionTypeEnum;

Ref<SupermarketGameManager> Day() {
    return SupermarketGameManager::Instance();
}

Ref<ViewItemDisplay> GoldPanel() {
    return GoldCoinDisplay::Instance()->Object()->Get<ViewItemDisplay>();
}

void RingAndOpen(Ref<DoorCtrl> door) {
    MyPlaySound::Play("叮咚", 0);
    door->Open();
}

}  // namespace

// Rebuilds the hall from the manager's state, so it can be called after any change. Each round
// first resets the buttons and badges, then shows the current step. If that step turns out to be
// done already, the round is repeated for the next one. With no shelves and no fruit left, for
// example, a customer passes from Mai to FuZhang within one call.
void SupermarketDisplayCtrl::Play() {
    do {
        HideAllBtn();
        UpdateDayTexts();
        HideBuyBtn();
        for (const auto& button : {chengZhongBtn, fuZhangBtn, yunYingBtn}) button->Object()->SetActive(false);
        // Locked on every round; only ShowPreparation unlocks it, once the morning's tasks are
        // done.
        yunYingBtn->interactable = false;
        huanZhuangBtn->Object()->Get<ViewItemDisplay>()->HideImmediately();
        CustomerDisplayCtrl::Instance()->UpdateDisplay();
        if (Day()->currentPartIndex < SupermarketGameManager::kTrading) {
            GoldPanel()->Show(true);
            tianShuView->ShowImmediately();
        } else {
            tianShuView->HideImmediately();
        }
    } while (ShowPartOfDay());

    // Read after the loop, because a round may have moved the day on to another part.
    const int part = Day()->currentPartIndex;
    if (part <= SupermarketGameManager::kPreparation) {
        BtnPackChange(BtnPackEnum::QingJie);
    } else if (part >= SupermarketGameManager::kTrading && Day()->customerActionType == Action::BuHuo) {
        BtnPackChange(BtnPackEnum::BuHuo);
    } else {
        BtnPackChange(BtnPackEnum::Null);
    }
    UpdateAllBtn();
}

bool SupermarketDisplayCtrl::ShowPartOfDay() {
    // A copy taken before Part1Init, so the preparation is shown in this same pass, whatever that
    // call does to the index. Only trading can ask for another round.
    const int part = Day()->currentPartIndex;
    if (part == SupermarketGameManager::kTrading) return ShowTrading();
    if (part < SupermarketGameManager::kPreparation) Day()->Part1Init();
    if (part <= SupermarketGameManager::kPreparation) ShowPreparation();
    if (part == SupermarketGameManager::kSummary) {
        CustomerDisplayCtrl::Instance()->HideImmediate();
        MyUGUI::Spring(offView->Object(), 0.2f);
        TurnSignToOpen();
        MyPennock::Run(0.5f, {this, &SupermarketDisplayCtrl::ShowSummary});
    }
    return false;
}

// The opening button is visible throughout the preparation, but it can be pressed only after the
// tasks are done and the sign has turned.
void SupermarketDisplayCtrl::ShowPreparation() {
    yunYingBtn->Object()->SetActive(true);
    if (!Part1FinishCheck()) {
        offView->ShowImmediately();
        return;
    }
    huanZhuangBtn->Object()->SetActive(true);
    huanZhuangBtn->Object()->Get<ViewItemDisplay>()->Show(true);
    offView->Hide();
    // The sign is turned after it has had 0.8 s to hide, so the change from closed to open is not
    // seen.
    MyPennock::Run(0.8f, {this, [this] {
                              yunYingBtn->interactable = true;
                              TurnSignToOpen();
                              offView->Show();
                          }});
}

// Everything is scheduled from the tap: the new day is counted and announced at 0.8 s, the door
// rings at 3 s, and Part2Init runs at 3.5 s. Play follows at 4.5 s and must stay behind Part2Init,
// since it shows whatever state that call has left. The door closes at 5 s.
void SupermarketDisplayCtrl::OpenShop() {
    yunYingBtn->Object()->SetActive(false);
    offView->Hide();
    tianShuView->Hide();
    SetAllActive({shengJiBtnPack, qingJieBtnPack, shengJiPackShowBtn->Object()}, false);
    GoldPanel()->Hide(true);

    MyPennock::Run(0.8f, {this, [this] {
                              Day()->CountDay();
                              UpdateDayTexts();
                              tianShuView2->Show();
                          }});
    MyPennock::Run(1.8f, {this, [this] { tianShuView2->Hide(); }});
    MyPennock::Run(3, {this, [this] { RingAndOpen(doorCtrl); }});
    MyPennock::Run(3.5f, {this, [] { Day()->Part2Init(); }});
    MyPennock::Run(4.5f, {this, &SupermarketDisplayCtrl::Play});
    MyPennock::Run(5, {this, [this] {
                           doorCtrl->Close();
                           tianShuView2->Hide();
                       }});
}

// One step of serving a customer. `action` refers to the manager's field, so an assignment in the
// switch is kept and the next round of Play acts on it. Returning true asks for that round;
// returning false means that the hall now waits for the child or for a timer.
bool SupermarketDisplayCtrl::ShowTrading() {
    const auto day = Day();
    const auto customer = CustomerDisplayCtrl::Instance();
    Action& action = day->customerActionType;

    offView->HideImmediately();
    TurnSignToOpen();
    GoldPanel()->Hide(true);
    MyPennock::Run(0.5f, {this, [this] { renShuView->Show(true); }});
    shengJiPackShowBtn->Object()->SetActive(false);
    customer->ShowImmediate();
    // Puts the customer back where they last stood, so that ShowBuyBtn can walk them on from
    // there.
    customer->JumpTo(action == Action::FuZhangEnd ? MyConst::startPosKey : day->lastShelfName, false);

    switch (action) {
        case Action::Mai:
            if (day->shelfNameList.empty()) {
                // Fruit has to be weighed before paying; a customer without any goes straight to
                // the cashier desk.
                action = day->fruitsShoppingItems.empty() ? Action::FuZhang : Action::ChengZhong;
                return true;
            }
            ShowBuyBtn(day->shelfNameList.front());
            break;
        case Action::ChengZhong:
            if (day->fruitsShoppingItems.empty()) {
                action = Action::FuZhang;
                return true;
            }
            ShowBuyBtn(std::string(MyConst::chengZhongTaiKey));
            break;
        case Action::FuZhang: ShowBuyBtn(std::string(MyConst::shouYinTaiKey)); break;
        // The customer leaves at 0.5 s, the door closes at 1.5 s, and restocking begins at 2 s.
        // The action changes just before Play, which would otherwise repeat the farewell.
        case Action::FuZhangEnd:
            doorCtrl->Open();
            MyPennock::Run(0.5f, {this, [day] { day->MoveOutCustomer(); }});
            MyPennock::Run(1.5f, {doorCtrl, &DoorCtrl::Close});
            MyPennock::Run(2, {this, [this, day] {
                                   day->customerActionType = Action::BuHuo;
                                   Play();
                               }});
            break;
        case Action::BuHuo:
            customer->HideImmediate();
            // While shelves are still short the action stays BuHuo, and Play then opens the
            // restocking pack.
            if (!day->IsBuHuoFinish()) break;
            action = Action::BuHuoEnd;
            return true;
        case Action::BuHuoEnd:
            customer->HideImmediate();
            // With nobody left to come, the day moves to the summary in the same call of Play.
            // Otherwise the next customer is added at 0.5 s, and Play at 1 s finds them there.
            if (day->customersNum <= 0) {
                day->Part3Init();
                return true;
            }
            RingAndOpen(doorCtrl);
            MyPennock::Run(0.5f, {this, [day] { day->AddNewCustomer(); }});
            MyPennock::Run(1, {this, [this] {
                                   Play();
                                   doorCtrl->Close();
                               }});
            break;
    }
    return false;
}

// The walk starts at 0.6 s, and the bubble and button follow at 1.1 s. Both callbacks copy the
// name, because some callers pass a temporary string that is gone by then.
void SupermarketDisplayCtrl::ShowBuyBtn(const std::string& shelfName) {
    MyPennock::Run(0.6f, {this, [shelfName] { CustomerDisplayCtrl::Instance()->JumpTo(shelfName, true); }});
    MyPennock::Run(1.1f, {this, [this, shelfName] {
                              MyPlaySound::Play("daojuchuxian", 0);
                              xiangFaKuangView->Show();
                              // The pointer is tested because the name may be that of a desk,
                              // which has a button of its own below.
                              if (const Section* section = Section::WithKey(shelfName))
                                  BuyButton(*section)->Object()->SetActive(true);
                              if (shelfName == MyConst::chengZhongTaiKey)
                                  chengZhongBtn->Object()->SetActive(true);
                              if (shelfName == MyConst::shouYinTaiKey) fuZhangBtn->Object()->SetActive(true);
                          }});
}

void SupermarketDisplayCtrl::ShowSummary() {
    const auto day = Day();
    renShuView->HideImmediately();
    MyPennock::Run(0.5f, {this, [] { GoldPanel()->Show(true); }});
    zongJieView->Show();
    zongJieRenShuTxt->text = Format("X {}", day->customersNumMax);
    zongJieHuaFeiTxt->text = Format("- {}", day->SpendGoldCoins);
    buHuoTxt->text = Format("- {}", day->ReplenishmentGoldCoins);
    zongJieZhuanQianTxt->text = Format("+ {}", day->EarnGoldCoins);
    // A child who comes back from the warehouse has been paid, and a video could bring no more.
    doubleGoldBtn->Object()->SetActive(!day->IsSettled());
    MyPlaySound::Play("2欢呼音效", 0);
    caiDai->Object()->SetActive(true);
    caiDai->Play();
}

// The gold and the clothes are put into the manager before its Save, so that both are part of what
// is stored. The scene changes only 2 s later; both buttons are disabled meanwhile, or another tap
// would settle the day again.
void SupermarketDisplayCtrl::Save(bool doubleGold) {
    const auto day = Day();
    if (doubleGold) {
        day->GoldFinishAdd2();
    } else {
        day->GoldFinishAdd();
    }
    day->dressUpSaveData = displaySL->GetSaveList();
    day->Save();
    MyPennock::Run(2, {this, [] { SceneLoader::Load("仓库"); }});
    caiDai->Stop();
    kuCunBtn->interactable = false;
    doubleGoldBtn->interactable = false;
}

bool SupermarketDisplayCtrl::Part1FinishCheck() const {
    return Day()->IsMorningTaskDone();
}

void SupermarketDisplayCtrl::TurnSignToOpen() {
    offImg->SetActive(false);
    onImg->SetActive(true);
}

void SupermarketDisplayCtrl::UpdateDayTexts() {
    tianShuTxt->text = tianShuTxt2->text = std::to_string(Day()->tianShu);
}

void SupermarketDisplayCtrl::UpdateRenShuTxt() {
    renShuTxt->text = std::to_string(Day()->customersNum);
}

void SupermarketDisplayCtrl::FinishTest() {
    Day()->Part3Init();
    Play();
}

// Marks all cleaning tasks as done and lets Play decide what follows. It does not open the shop
// itself.
void SupermarketDisplayCtrl::TestPart2Start() {
    for (const CleaningTask& task : CleaningTask::All()) *Day().*task.isDue = false;
    Play();
}

void SupermarketDisplayCtrl::AddGolds100() {
    Day()->AddGold100();
}

// Changes only the count and its badge. The customer being served is finished first; the summary
// comes when trading reaches BuHuoEnd.
void SupermarketDisplayCtrl::CustomerClear() {
    Day()->customersNum = 0;
    UpdateRenShuTxt();
}

}  // namespace shop
