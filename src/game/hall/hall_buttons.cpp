// The hall's buttons: their wiring, their packs, and how they pop in.

#include "foundation/helpers/activation.h"
#include "foundation/limit_exec.h"
#include "foundation/saving/display_sl.h"
#include "foundation/sound/my_play_sound.h"
#include "game/economy/gold_coin_display.h"
#include "game/hall/chores.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "services/adverts/my_ad_manager.h"

namespace shop {
namespace {

/// A whole pack pops in within this time.
constexpr float kPackTime = 0.8f;
constexpr float kPopInTime = 0.5f;

Ref<SupermarketGameManager> Day() {
    return SupermarketGameManager::Instance();
}

// A task whose key leads to no scene is a chore, played inside the hall itself.
bool IsChore(const CleaningTask& task) {
    return SceneOfPlace(task.key).empty();
}

// The handler keeps only a view of the key, so the text behind it must live as long as the button.
// The keys passed in this file come from the section and task tables or from constants.
void OpensPlace(Ref<Button> button, std::string_view key, GameType mode) {
    button->onClick.Add({button, [key, mode] { Day()->QingJieGameStart(key, mode); }});
}

}  // namespace

// The list holds the addresses of the fields, so the caller gets the field itself and not a copy.
// Its order must follow Section::Index(): index 0 is the sweets, index 1 the drinks. A new section
// needs an entry at the same position here, in RestockButton and in BuyButton.
Ref<Button>& SupermarketDisplayCtrl::UpgradeButton(const Section& section) {
    return *std::array{&tangGuoLvUpBtn, &yinLiaoLvUpBtn,      &shuiGuoLvUpBtn,
                       &shuCaiLvUpBtn,  &tiaoLiaoLvUpBtn,     &riYongPinLvUpBtn,
                       &bingGuiLvUpBtn, &xiaoShangPinLvUpBtn, &dianZiLvUpBtn}[section.Index()];
}

Ref<Button>& SupermarketDisplayCtrl::RestockButton(const Section& section) {
    return *std::array{&tangGuoBuHuoBtn, &yinLiaoBuHuoBtn,      &shuiGuoBuHuoBtn,
                       &shuCaiBuHuoBtn,  &tiaoLiaoBuHuoBtn,     &riYongPinBuHuoBtn,
                       &bingGuiBuHuoBtn, &xiaoShangPinBuHuoBtn, &dianZiBuHuoBtn}[section.Index()];
}

Ref<Button>& SupermarketDisplayCtrl::BuyButton(const Section& section) {
    return *std::array{&tangGuoGouMaiBtn, &yinLiaoGouMaiBtn,      &shuiGuoGouMaiBtn,
                       &shuCaiGouMaiBtn,  &tiaoLiaoGouMaiBtn,     &riYongPinGouMaiBtn,
                       &bingGuiGouMaiBtn, &xiaoShangPinGouMaiBtn, &dianZiGouMaiBtn}[section.Index()];
}

// The position is the task's distance from the start of the task table. The argument must
// therefore be an element of CleaningTask::All() itself; a copy of one would give a meaningless
// index.
Ref<Button>& SupermarketDisplayCtrl::CleaningButton(const CleaningTask& task) {
    return *std::array{&shouYinTaiQingJieBtn, &yinLiaoQingJieBtn,       &shuiGuoQingJieBtn,
                       &shuCaiQingJieBtn,     &chengZhongTaiQingJieBtn, &tiaoLiaoQingJieBtn,
                       &riYongPinQingJieBtn,  &bingGuiQingJieBtn,       &qingJieGongJuBtn,
                       &gouWuLanBtn}[&task - CleaningTask::All().data()];
}

void SupermarketDisplayCtrl::OnStart() {
    HideAllBtn();
    DisplayUpdate();
    WireButtons();
    GoldCoinDisplay::Instance()->UpdateValue(false);
    displaySL->SetSaveList(Day()->dressUpSaveData);
    displaySL->Load();
}

void SupermarketDisplayCtrl::WireButtons() {
    huanZhuangBtn->onClick.Add({this, [] { SceneLoader::Load("装扮"); }});
    for (const Section& section : Section::All()) {
        UpgradeButton(section)->onClick.Add({this, [key = section.key] { Day()->LvUpBtnClick(key); }});
        OpensPlace(RestockButton(section), section.key, GameType::BuHuo);
        OpensPlace(BuyButton(section), section.key, GameType::GouWu);
    }
    // Chores have no scene to open. The cleaning tools and the baskets get handlers of their own
    // below.
    for (const CleaningTask& task : CleaningTask::All()) {
        if (!IsChore(task)) OpensPlace(CleaningButton(task), task.key, GameType::QingJie);
    }
    OpensPlace(chengZhongBtn, MyConst::chengZhongTaiKey, GameType::GouWu);
    OpensPlace(fuZhangBtn, MyConst::shouYinTaiKey, GameType::GouWu);
    // Both buttons share one toggle, which looks at whether the pack is open and not at which
    // button was pressed.
    shengJiPackShowBtn->onClick.Add({this, &SupermarketDisplayCtrl::ShowLvUpView});
    shengJiPackHideBtn->onClick.Add({this, &SupermarketDisplayCtrl::ShowLvUpView});
    qingJieGongJuBtn->onClick.Add({this, &SupermarketDisplayCtrl::QingJieGongJuGameStart});
    gouWuLanBtn->onClick.Add({this, &SupermarketDisplayCtrl::GouWuLanGameStart});
    yunYingBtn->onClick.Add({this, &SupermarketDisplayCtrl::OpenShop});
    kuCunBtn->onClick.Add({this, [this] { Save(false); }});
    // The doubled settlement runs only from the reward callback. Without an advert manager a tap
    // does nothing, and the day can still be settled with kuCunBtn.
    doubleGoldBtn->onClick.Add({this, [this] {
                                    if (const auto adverts = MyADManager::Instance())
                                        adverts->ShowRewardVideo({this, [this] { Save(true); }}, {});
                                }});
}

// Lets one waiting button pop in per interval, in the order of the queue.
void SupermarketDisplayCtrl::OnFrame() {
    if (showBtnList.empty() || !LimitExec::Instance()->IsUsable("ShowBtnAnim", btnShowIntervalTime, this))
        return;
    // Held by a Ref of its own, because the next line removes the queue's entry.
    const Ref<SceneObject> button = showBtnList.front();
    showBtnList.erase(showBtnList.begin());
    MyPlaySound::PlayDef(SoundName::Btn, 0);
    // Shrunk before it is activated, so that it does not flash up at full size.
    button->SetLocalScale(0);
    Tweens::Scale(button, 1, kPopInTime);
    button->SetActive(true);
}

// Covers the upgrade buttons and those cleaning buttons that open a scene. Restock, buy and chore
// buttons keep their state.
void SupermarketDisplayCtrl::HideAllBtn() {
    for (const Section& section : Section::All()) UpgradeButton(section)->Object()->SetActive(false);
    for (const CleaningTask& task : CleaningTask::All()) {
        if (!IsChore(task)) CleaningButton(task)->Object()->SetActive(false);
    }
}

void SupermarketDisplayCtrl::HideBuyBtn() {
    for (const Section& section : Section::All()) BuyButton(section)->Object()->SetActive(false);
}

// Leaves at most one of the three packs active; Null matches none and hides them all. The refresh
// methods rely on this, since they share one queue.
void SupermarketDisplayCtrl::BtnPackChange(BtnPackEnum packType) {
    shengJiBtnPack->SetActive(packType == BtnPackEnum::ShengJi);
    qingJieBtnPack->SetActive(packType == BtnPackEnum::QingJie);
    buHuoBtnPack->SetActive(packType == BtnPackEnum::BuHuo);
}

// Upgrades, cleaning and restocking each return early unless their pack is active, so only one of
// them clears and refills showBtnList. Call this after BtnPackChange, not before.
void SupermarketDisplayCtrl::UpdateAllBtn() {
    UpdateLvBtns();
    UpdateQingJieBtns();
    UpdateBuHuoBtns();
    UpdateRenShuTxt();
}

void SupermarketDisplayCtrl::UpdateLvBtns() {
    if (!shengJiBtnPack->IsActiveSelf()) return;
    showBtnList.clear();
    // The drinks pop in ahead of the sweets.
    for (const int index : {1, 0, 2, 3, 4, 5, 6, 7, 8}) {
        const Section& section = Section::All()[index];
        UpdateLvBtn(UpgradeButton(section), *Day().*section.level, 0, section.upgradeCosts[0],
                    section.upgradeCosts[1]);
    }
    SpreadPopIns();
}

void SupermarketDisplayCtrl::UpdateLvBtn(Ref<Button> btn, int Lv, int /*spendG1*/, int /*spendGC2*/,
                                         int /*spendGC3*/) {
    // The level alone decides. At kTopLevel nothing is left to buy, so the button stays hidden.
    ChangeItemDisplay(btn, Lv < Section::kTopLevel);
}

void SupermarketDisplayCtrl::UpdateQingJieBtns() {
    const bool offered = qingJieBtnPack->IsActiveSelf();
    // Done before the early return, so that the litter also disappears when the cleaning pack is
    // closed.
    SetAllActive(laJiArray, offered && Day()->isDaSaoQingJieGongJu);
    if (!offered) return;
    showBtnList.clear();
    for (const CleaningTask& task : CleaningTask::All())
        ChangeItemDisplay(CleaningButton(task), *Day().*task.isDue);
    if (Day()->isDaSaoGouWuLan) GouWuLanGameInit();
    SpreadPopIns();
}

// A button that is already visible vanishes and pops in again, so each refresh replays the pack.
// Nothing here looks for duplicates; the callers clear the queue first.
void SupermarketDisplayCtrl::ChangeItemDisplay(Ref<Button> btn, bool isShow) {
    btn->Object()->SetActive(false);
    if (isShow) showBtnList.push_back(btn->Object());
}

void SupermarketDisplayCtrl::UpdateBuHuoBtns() {
    if (!buHuoBtnPack->IsActiveSelf()) return;
    showBtnList.clear();
    for (const Section& section : Section::All())
        UpdateBuHuoBtn(RestockButton(section), *Day().*section.needsRestock);
    SpreadPopIns();
}

void SupermarketDisplayCtrl::SpreadPopIns() {
    // Four waiting buttons come 0.2 s apart, eight 0.1 s apart. An empty queue counts as one,
    // which avoids a division by zero.
    btnShowIntervalTime = kPackTime / static_cast<float>(std::max<std::size_t>(showBtnList.size(), 1));
}

// Closing the upgrades brings back the cleaning pack during preparation and no pack later in the
// day. The images are switched from the state before the change, so `lvUpCloseImg` shows while the
// pack is open.
void SupermarketDisplayCtrl::ShowLvUpView() {
    const bool wasOpen = shengJiBtnPack->IsActiveSelf();
    lvUpImg->SetActive(wasOpen);
    lvUpCloseImg->SetActive(!wasOpen);
    const bool isMorning = Day()->currentPartIndex <= SupermarketGameManager::kPreparation;
    const BtnPackEnum otherwise = isMorning ? BtnPackEnum::QingJie : BtnPackEnum::Null;
    BtnPackChange(wasOpen ? otherwise : BtnPackEnum::ShengJi);
    UpdateAllBtn();
}

void SupermarketDisplayCtrl::ChildGameStart() {
    btnPack->SetActive(false);
}

void SupermarketDisplayCtrl::ChildGameEnd() {
    btnPack->SetActive(true);
    UpdateAllBtn();
}

void SupermarketDisplayCtrl::GouWuLanGameInit() {
    lanZiZhengLiGame->Init();
}

void SupermarketDisplayCtrl::GouWuLanGameStart() {
    lanZiZhengLiGame->Play();
    ChildGameStart();
    lanZiZhengLiGame->finEvent.Add({this, &SupermarketDisplayCtrl::GouWuLanGameOver});
}

void SupermarketDisplayCtrl::QingJieGongJuGameStart() {
    qingJieGongJuGame->Play();
    qingJieGongJuGame->finEvent.Add({this, &SupermarketDisplayCtrl::QingJieGongJuGameOver});
    ChildGameStart();
}

void SupermarketDisplayCtrl::GouWuLanGameOver() {
    EndChore(Day()->isDaSaoGouWuLan);
}

void SupermarketDisplayCtrl::QingJieGongJuGameOver() {
    EndChore(Day()->isDaSaoQingJieGongJu);
}

// `isDue` refers to the manager's own flag. The refresh inside ChildGameEnd still sees the chore
// as due; the one after the flag is cleared drops its button. Play comes last, because this may
// have been the last morning task and the shop can then be opened.
void SupermarketDisplayCtrl::EndChore(bool& isDue) {
    ChildGameEnd();
    isDue = false;
    UpdateAllBtn();
    Play();
}

}  // namespace shop
