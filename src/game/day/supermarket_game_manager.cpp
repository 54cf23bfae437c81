/*
 * Runs the shop day and keeps the gold, the section levels and the clothes that outlast it.
 * Part1Init resets the day's totals and marks a cleaning task, Part2Init draws the number of
 * customers and brings in the first, and Settle moves the day's result into goldCoin. Levels and
 * flags are reached through the member pointers of the Section and CleaningTask tables. The save
 * methods write whatever the fields hold, so Load has to come before them.
 */
#include "game/day/supermarket_game_manager.h"

#include <algorithm>

#include "foundation/helpers/array_tools.h"
#include "game/customers/customer_display.h"
#include "game/day/coins.h"
#include "game/day/sections.h"
#include "game/economy/gold_coin_display.h"
#include "game/economy/upgrade_offer.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "platform/core/text_tools.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr std::string_view kGoldKey = "goldCoin";
constexpr std::string_view kDayKey = "tianShu";
// Given only when no balance is stored yet; a stored balance of 0 stays 0.
constexpr int kStartingGold = 100;
constexpr int kCustomerLooks = 4;

int LoadOrStore(std::string_view key, int absent) {
    const int value = Prefs::GetInt(key, absent);
    // Writes the value back, so a default handed out once is a stored value from then on.
    Prefs::SetInt(key, value);
    return value;
}

void CloseWith(Ref<Button> button, Ref<ViewItemDisplay> view) {
    if (button) button->onClick.Add({view, [view] { view->Hide(true); }});
}

void RefreshGoldCounter(bool anim) {
    if (const auto counter = Scene::Find<GoldCoinDisplay>()) counter->UpdateValue(anim);
}

void RefreshCustomerCount() {
    if (const auto hall = SupermarketDisplayCtrl::Instance()) hall->UpdateRenShuTxt();
}

/// Two or three shelves. Fruit and vegetables come last, so that the scale follows them directly.
std::vector<std::string> DrawWishList() {
    const auto& keys = MyConst::allShangPinTypeNameArray;
    const int count = Random::Game().Int(2, 3);
    auto wishes = ArrayTools::GetRandomItem(std::vector<std::string>(keys.begin(), keys.end()), count);
    // Returns the start of the weighed group; both groups keep their drawn order.
    const auto weighed = std::stable_partition(wishes.begin(), wishes.end(), [](const std::string& key) {
        return !Section::WithKey(key)->IsWeighed();
    });
    // Turns round only the weighed tail: fruit, sweets, vegetables become sweets, fruit,
    // vegetables in the partition and then sweets, vegetables, fruit.
    std::reverse(weighed, wishes.end());
    return wishes;
}

}  // namespace

Ref<SupermarketGameManager> SupermarketGameManager::Instance() {
    // Searches the scene only while nothing is registered, and registers what it finds.
    if (!mInstance()) mInstance() = Scene::Find<SupermarketGameManager>();
    return mInstance();
}

void SupermarketGameManager::OnCreate() {
    if (!mInstance()) mInstance() = this;
    // Compares instead of using an else, because Instance() may have registered this very object
    // before its OnCreate ran. Any later manager that a scene brings along removes itself, so the
    // running day survives.
    if (mInstance() == this) {
        Object()->KeepAcrossScenes();
    } else {
        Object()->DestroyNow();
    }
}

void SupermarketGameManager::StartNow() {
    // StartNow may run ahead of the first frame, and OnStart calls it again; a second pass would
    // end the day in progress and reload the stored values over it.
    if (std::exchange(started_, true)) return;
    CloseWith(goldIsNotEnoughCloseBtn, goldIsNotEnoughView);
    CloseWith(goldConfirmViewCloseBtn, goldConfirmView);
    // Replaces the initial 0, which equals kPreparation, so that no day counts as begun before
    // Part1Init.
    currentPartIndex = kNoDay;
    if (autoLoad) Load();
    RefreshGoldCounter(false);
}

void SupermarketGameManager::Part1Init() {
    AuToBuHuo();
    currentPartIndex = kPreparation;
    SpendGoldCoins = EarnGoldCoins = ReplenishmentGoldCoins = 0;
    // Opens the once-a-day guards of CountDay and Settle again.
    dayCounted_ = settled_ = false;
    this->*CleaningTask::All()[Random::Game().Index(CleaningTask::kCount)].isDue = true;
}

void SupermarketGameManager::CountDay() {
    // The guard is set by the first call even at the largest int, where the count stays put
    // instead of overflowing.
    if (!std::exchange(dayCounted_, true) && tianShu < std::numeric_limits<int>::max()) ++tianShu;
}

bool SupermarketGameManager::IsMorningTaskDone() const {
    return std::ranges::none_of(CleaningTask::All(),
                                [this](const CleaningTask& task) { return this->*task.isDue; });
}

bool SupermarketGameManager::IsDayAtStake() const {
    if (settled_) return false;
    // In preparation only a finished task is worth keeping. Later parts, from 2 up, always count,
    // while kNoDay is -1 and never does.
    return currentPartIndex == kPreparation ? IsMorningTaskDone() : currentPartIndex > kPreparation;
}

void SupermarketGameManager::Part2Init() {
    currentPartIndex = kTrading;
    // Both start equal; customersNum then falls as customers leave, and customersNumMax keeps the
    // day's total.
    customersNum = customersNumMax = Random::Game().Int(3, 5);
    RefreshCustomerCount();
    AddNewCustomer();
}

void SupermarketGameManager::AddNewCustomer() {
    // With nobody left to come, the fields of the last customer stay as they are.
    if (customersNum <= 0) {
        Log::Info("Finish");
        return;
    }
    lastShelfName.clear();
    customerActionType = CustomerActionTypeEnum::Mai;
    // Lets MoveOutCustomer count this customer once.
    customerGone_ = false;
    // A step of 1 to 3 round 4 looks never lands on the previous one: after look 2, a step of 3
    // gives 5 % 4 = 1.
    customerId = (lastCustomerId + Random::Game().Int(1, kCustomerLooks - 1)) % kCustomerLooks;
    lastCustomerId = customerId;
    if (const auto customer = Scene::Find<CustomerDisplayCtrl>()) {
        customer->MoveIn();
        customer->UpdateDisplay();
        customer->ShowNormal();
    }
    shelfNameList = DrawWishList();
    // MoveOutCustomer leaves the goods of the previous customer in place, so both lists are
    // emptied here.
    allShoppingItems.clear();
    fruitsShoppingItems.clear();
}

void SupermarketGameManager::NextShelf() {
    if (shelfNameList.empty()) return;
    // Copied before the erase, which destroys the front entry. On an empty list the method returns
    // earlier and the last name is kept.
    lastShelfName = shelfNameList.front();
    shelfNameList.erase(shelfNameList.begin());
}

void SupermarketGameManager::MoveOutCustomer() {
    // A repeated call for the same customer sends the figure out again but does not lower the
    // count twice.
    if (!std::exchange(customerGone_, true) && customersNum > 0) --customersNum;
    if (const auto customer = Scene::Find<CustomerDisplayCtrl>()) customer->MoveOut();
    RefreshCustomerCount();
}

bool SupermarketGameManager::IsBuHuoFinish() const {
    return std::ranges::none_of(Section::All(),
                                [this](const Section& section) { return this->*section.needsRestock; });
}

void SupermarketGameManager::QingJieGameStart(std::string_view keyName, GameType gameType) {
    // Set before the load, so that the opened scene can already read which game to run.
    currentGameType = gameType;
    SceneLoader::Load(SceneOfPlace(keyName));
}

void SupermarketGameManager::AuToBuHuo() {
    // Removes what the preferences hold under the section keys; the isBuHuo flags in memory are
    // not touched.
    for (const Section& section : Section::All()) Prefs::Remove(section.key);
}

void SupermarketGameManager::LvUpBtnClick(std::string_view itemName) {
    const Section* section = Section::WithKey(itemName);
    const int level = section ? this->*section->level : 0;
    // upgradeCosts[level] is the price of the step from that level to the next, so level 1 reads
    // the second cost. The range test keeps level 2 from reading past the two entries; the price
    // is then 0, as for an unknown key.
    const int price = section && level >= 0 && level < Section::kTopLevel ? section->upgradeCosts[level] : 0;
    const Ref<LvUpCheckView> offer = LvUpCheckView::Instance();
    offer->Show(itemName, price);
    // The offer is one shared view; without this, a handler left from an earlier offer would buy
    // that section as well.
    offer->successEvent.RemoveAll();
    // Keeps its own copy of the key, since the view passed in may be gone when the child answers.
    // Level and price are those that were shown.
    offer->successEvent.Add(
        {this, [this, key = std::string(itemName), level, price] { CommitUpgrade(key, level, price); }});
}

void SupermarketGameManager::CommitUpgrade(std::string_view itemName, int oldLevel, int price) {
    const Section* section = Section::WithKey(itemName);
    // After a purchase from level 0 the level is 1, so a second yes to the same offer is neither
    // charged nor applied.
    if (section && this->*section->level != oldLevel) return;  // This offer was taken already.
    GoldReduce(price);
    const auto hall = SupermarketDisplayCtrl::Instance();
    if (section) {
        this->*section->level = std::min(oldLevel + 1, Section::kTopLevel);
        if (hall) hall->ShowSection(*section, this->*section->level, true);
    }
    // Stores the new level together with the reduced balance; the day count is left out.
    Save2();
    if (hall) hall->UpdateAllBtn();
}

void SupermarketGameManager::GoldReduce(int value) {
    // Widened before the minus sign, so that negating cannot overflow an int. The balance is not
    // tested here: the upgrade offer and the clothes lock ask IsGoldCoinsEnough first.
    AddCoins(goldCoin, -std::int64_t{value});
    UpdateValue();
    AddCoins(SpendGoldCoins, value);
}

void SupermarketGameManager::EarnGoldAdd(int value) {
    // Only adds to the takings; goldCoin changes when Settle runs.
    AddCoins(EarnGoldCoins, value);
}

void SupermarketGameManager::GoldAdd(int value) {
    AddCoins(goldCoin, value);
    UpdateValue();
}

void SupermarketGameManager::ClearGold() {
    goldCoin = 0;
    UpdateValue();
}

void SupermarketGameManager::Settle(int takingsFactor) {
    if (std::exchange(settled_, true)) return;
    // The factor applies to the takings alone: 30 taken and 12 spent on restocking give 18 at
    // single and 48 at double. The sum may be negative. SpendGoldCoins is missing because
    // GoldReduce has already taken it from the balance. The product is formed in 64 bits, as
    // doubled takings may not fit an int.
    AddCoins(goldCoin, std::int64_t{takingsFactor} * EarnGoldCoins - ReplenishmentGoldCoins);
    UpdateValue();
}

void SupermarketGameManager::UpdateValue() {
    RefreshGoldCounter(true);
}

void SupermarketGameManager::ShowGoldIsNotEnoughView() {
    if (goldIsNotEnoughView) goldIsNotEnoughView->Show();
}

void SupermarketGameManager::ShowGoldCinfirmView() {
    if (goldConfirmView) goldConfirmView->Show();
}

std::vector<std::string>& SupermarketGameManager::GetDressUpKeyList() {
    // Read on first use, and again on each call while the list is empty.
    if (dressUpKeyList.empty()) dressUpKeyList = Split(Prefs::GetText(dressUpSaveKey), ",");
    return dressUpKeyList;
}

void SupermarketGameManager::AddDressUpKey(const std::string& dressUpKey) {
    // The test also loads the stored list, so the new key joins the earlier purchases. Nothing is
    // written until the list is saved.
    if (!IsDressUpItemUnLock(dressUpKey)) dressUpKeyList.push_back(dressUpKey);
}

bool SupermarketGameManager::IsDressUpItemUnLock(std::string_view dressUpKey) {
    return std::ranges::count(GetDressUpKeyList(), dressUpKey) > 0;
}

// The stored list is read first: a save before any visit to the wardrobe must not wipe what was bought.
void SupermarketGameManager::SaveDressUpKeyList() {
    Prefs::SetText(dressUpSaveKey, JoinWithTrailing(GetDressUpKeyList(), ","));
}

void SupermarketGameManager::ClearDressUpSaveData() {
    Prefs::Remove(dressUpSaveKey);
}

void SupermarketGameManager::Load() {
    for (const Section& section : Section::All()) this->*section.level = LoadLv(section.levelKey);
    goldCoin = LoadOrStore(kGoldKey, kStartingGold);
    tianShu = LoadOrStore(kDayKey, 0);
    dressUpSaveData = Prefs::GetText(dressUpSaveDataKey);
}

void SupermarketGameManager::Save() {
    // Save2 alone serves purchases in the middle of a day, which must be kept without storing the
    // day count.
    Save2();
    Prefs::SetInt(kDayKey, tianShu);
}

void SupermarketGameManager::Save2() {
    for (const Section& section : Section::All()) Prefs::SetInt(section.levelKey, this->*section.level);
    Prefs::SetInt(kGoldKey, goldCoin);
    SaveDressUpData(dressUpSaveData);
}

// Ignores its argument and writes the member, so a new outfit has to be put in dressUpSaveData
// first.
void SupermarketGameManager::SaveDressUpData(std::string_view /*dressUpData*/) {
    SaveDressUpKeyList();
    Prefs::SetText(dressUpSaveDataKey, dressUpSaveData);
}

int SupermarketGameManager::LoadLv(std::string_view key) const {
    // Keeps a stored level within what the cost table and the pictures expect: 5 becomes 2, and -1
    // becomes 0.
    return std::clamp(Prefs::GetInt(key), 0, Section::kTopLevel);
}

}  // namespace shop
