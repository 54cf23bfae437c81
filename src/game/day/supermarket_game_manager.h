#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/day/my_const.h"
#include "game/goods/shopping_item_info.h"
#include "platform/platform.h"

namespace shop {

class ViewItemDisplay;

/// The shop day and the child's savings. It lives across scenes, from the first hall until the title.
class SupermarketGameManager : public Extends<SupermarketGameManager> {
public:
    /// What the customer in the shop does next.
    enum class CustomerActionTypeEnum {
        Mai,         ///< Buys at the shelves.
        ChengZhong,  ///< Has fruit and vegetables weighed.
        FuZhang,     ///< Pays.
        FuZhangEnd,  ///< Has paid, and leaves.
        BuHuo,       ///< Is gone; the shelves are being restocked.
        BuHuoEnd,    ///< The shelves are full again.
    };

    // Values of `currentPartIndex`.
    static constexpr int kNoDay = -1;
    static constexpr int kPreparation = 0;
    static constexpr int kTrading = 2;
    static constexpr int kSummary = 3;

    static Ref<SupermarketGameManager>& mInstance() { return Registered<SupermarketGameManager>(); }
    /// Empty when no hall has been loaded since the title.
    static Ref<SupermarketGameManager> Instance();

    bool autoLoad = true;
    GameType currentGameType = GameType::QingJie;
    int currentPartIndex = 0;
    int SpendGoldCoins = 0;          ///< Paid today for upgrades and clothes.
    int EarnGoldCoins = 0;           ///< Today's takings.
    int ReplenishmentGoldCoins = 0;  ///< Today's restocking cost.

    // What still has to be cleaned today.
    bool isDaSaoShouYinTai = false;
    bool isDaSaoYinLiao = false;
    bool isDaSaoShuiGuo = false;
    bool isDaSaoShuCai = false;
    bool isDaSaoChengZhong = false;
    bool isDaSaoTiaoLiao = false;
    bool isDaSaoRiYong = false;
    bool isDaSaoBingGui = false;
    bool isDaSaoQingJieGongJu = false;
    bool isDaSaoGouWuLan = false;

    int tianShu = 0;       ///< The day count.
    int customersNum = 0;  ///< Still to come today, with the one in the shop.
    int customersNumMax = 0;
    int customerId = 0;  ///< The customer's look.
    int lastCustomerId = 0;
    std::vector<std::string> shelfNameList;  ///< The shelves that the customer still wants, in order.
    std::string lastShelfName;
    std::vector<ShoppingItemInfo> allShoppingItems;
    std::vector<ShoppingItemInfo> fruitsShoppingItems;  ///< Those still to be weighed.
    CustomerActionTypeEnum customerActionType = CustomerActionTypeEnum::Mai;

    // The shelves that wait for restocking.
    bool isBuHuoTangGuo = false;
    bool isBuHuoYinLiao = false;
    bool isBuHuoShuiGuo = false;
    bool isBuHuoShuCai = false;
    bool isBuHuoTiaoLiao = false;
    bool isBuHuoRiYong = false;
    bool isBuHuoBingGui = false;
    bool isBuHuoXiaoShangPin = false;
    bool isBuHuoDianZi = false;

    int goldCoin = 0;
    Ref<ViewItemDisplay> goldIsNotEnoughView;
    Ref<Button> goldIsNotEnoughCloseBtn;
    Ref<ViewItemDisplay> goldConfirmView;
    Ref<Button> goldConfirmViewCloseBtn;

    // The sections' levels, from 0 to 2.
    int LvTangGuo = 0;
    int LvYinLiao = 0;
    int LvShuiGuo = 0;
    int LvShuCai = 0;
    int LvTiaoLiao = 0;
    int LvRiYongPin = 0;
    int LvBingGui = 0;
    int LvXiaoShangPin = 0;
    int LvDianZi = 0;

    std::vector<std::string> dressUpKeyList;  ///< The clothes that were bought.
    std::string dressUpSaveKey = "dressUpSaveKey";
    std::string dressUpSaveData;  ///< What the shopkeeper wears in the hall, as `DisplaySL` writes it.
    std::string dressUpSaveDataKey = "SuperMarketDressUpSaveData";
    Event<> finEvent;

    /// Starts it ahead of its first frame, for a day that is set up before any scene is open.
    void StartNow();

    // The day

    /// Begins a new day, with full shelves and one cleaning task.
    void Part1Init();
    /// Opens the shop and lets the first customer in.
    void Part2Init();
    void Part3Init() { currentPartIndex = kSummary; }
    void Part4Init() { currentPartIndex = kSummary + 1; }
    void AddNewCustomer();
    void NextShelf();
    void MoveOutCustomer();
    bool IsBuHuoFinish() const;
    /// Opens the scene of a shelf or desk.
    void QingJieGameStart(std::string_view keyName, GameType gameType);
    /// Fills every shelf.
    void AuToBuHuo();
    /// Offers the upgrade of a section.
    void LvUpBtnClick(std::string_view itemName);
    /// Adds today to the day count, unless it has been.
    void CountDay();
    /// Whether today's accounts have reached the balance.
    bool IsSettled() const { return settled_; }
    bool IsMorningTaskDone() const;
    /// Whether leaving the day now would undo something that the child did today: the morning's task, the
    /// opening of the shop, or takings that are not settled. Only the settlement saves a day.
    bool IsDayAtStake() const;

    // Gold coins

    int GetGoldCoins() const { return goldCoin; }
    bool IsGoldCoinsEnough(int value) const { return goldCoin >= value; }
    void GoldReduce(int value);
    void EarnGoldAdd(int value);
    void GoldAdd(int value);
    void AddGold100() { GoldAdd(100); }
    void ClearGold();
    /// The day's settlement, at single and at double takings. Only the first of a day counts.
    void GoldFinishAdd() { Settle(1); }
    void GoldFinishAdd2() { Settle(2); }
    /// Refreshes the gold counter, floating the difference.
    void UpdateValue();
    int GetSellingPrice(std::string_view /*itemName*/) const { return 0; }
    int GetPurchasePrice() const { return 0; }
    void ShowGoldIsNotEnoughView();
    void ShowGoldCinfirmView();

    // Clothes and storage

    std::vector<std::string>& GetDressUpKeyList();
    void AddDressUpKey(const std::string& dressUpKey);
    bool IsDressUpItemUnLock(std::string_view dressUpKey);
    void SaveDressUpKeyList();
    void ClearDressUpSaveData();
    void Load();
    /// `Save2` and the day count.
    void Save();
    /// Stores the levels, the balance and the clothes.
    void Save2();
    void SaveDressUpData(std::string_view dressUpData);
    int LoadLv(std::string_view key) const;

    void Finish() { finEvent.Raise(); }
    void Clear() {}
    void Play() {}

private:
    void OnCreate() override;
    void OnStart() override { StartNow(); }

    void Settle(int takingsFactor);
    void CommitUpgrade(std::string_view itemName, int oldLevel, int price);

    bool started_ = false;
    // The hall repeats a step that the child left in the middle of; these keep it from counting twice.
    bool dayCounted_ = false;
    bool customerGone_ = false;
    bool settled_ = false;
};

}  // namespace shop
