#pragma once

#include "game/day/section_looks.h"
#include "platform/platform.h"

namespace shop {

class DisplaySL;
class DoorCtrl;
class LanZiZhengLiGame;
class QingJieGongJuGame;
class ViewItemDisplay;

/// The hall: it reads from the shop-day manager where the day stands, and offers what can be done next.
class SupermarketDisplayCtrl : public Extends<SupermarketDisplayCtrl>, public SectionLooks {
public:
    enum class BtnPackEnum {
        ShengJi,  ///< Upgrades.
        QingJie,  ///< Cleaning.
        BuHuo,    ///< Restocking.
        Null,
    };

    static Ref<SupermarketDisplayCtrl>& Instance() { return Registered<SupermarketDisplayCtrl>(); }

    Ref<DisplaySL> displaySL;         ///< The shopkeeper's clothes.
    Ref<SceneObject> btnPack;         ///< All buttons; hidden during a chore.
    Ref<ViewItemDisplay> renShuView;  ///< The badge with the customers still to come.
    Ref<Text> renShuTxt;
    Ref<DoorCtrl> doorCtrl;
    Ref<Button> huanZhuangBtn;  ///< To the wardrobe.

    // Upgrades
    Ref<SceneObject> shengJiBtnPack;
    Ref<Button> shengJiPackShowBtn;
    Ref<Button> shengJiPackHideBtn;
    Ref<SceneObject> lvUpImg;
    Ref<SceneObject> lvUpCloseImg;
    Ref<Button> tangGuoLvUpBtn;
    Ref<Button> yinLiaoLvUpBtn;
    Ref<Button> shuiGuoLvUpBtn;
    Ref<Button> shuCaiLvUpBtn;
    Ref<Button> tiaoLiaoLvUpBtn;
    Ref<Button> riYongPinLvUpBtn;
    Ref<Button> bingGuiLvUpBtn;
    Ref<Button> xiaoShangPinLvUpBtn;
    Ref<Button> dianZiLvUpBtn;

    // Cleaning
    Ref<SceneObject> qingJieBtnPack;
    Ref<Button> yinLiaoQingJieBtn;
    Ref<Button> shuiGuoQingJieBtn;
    Ref<Button> shuCaiQingJieBtn;
    Ref<Button> tiaoLiaoQingJieBtn;
    Ref<Button> riYongPinQingJieBtn;
    Ref<Button> bingGuiQingJieBtn;
    Ref<Button> shouYinTaiQingJieBtn;
    Ref<Button> chengZhongTaiQingJieBtn;
    Ref<Button> gouWuLanBtn;
    Ref<LanZiZhengLiGame> lanZiZhengLiGame;  ///< The basket chore.
    Ref<Button> qingJieGongJuBtn;
    Refs<SceneObject> laJiArray;               ///< The litter.
    Ref<QingJieGongJuGame> qingJieGongJuGame;  ///< The cleaning-tools chore.

    // Restocking
    Ref<SceneObject> buHuoBtnPack;
    Ref<Button> tangGuoBuHuoBtn;
    Ref<Button> yinLiaoBuHuoBtn;
    Ref<Button> shuiGuoBuHuoBtn;
    Ref<Button> shuCaiBuHuoBtn;
    Ref<Button> tiaoLiaoBuHuoBtn;
    Ref<Button> riYongPinBuHuoBtn;
    Ref<Button> bingGuiBuHuoBtn;
    Ref<Button> xiaoShangPinBuHuoBtn;
    Ref<Button> dianZiBuHuoBtn;

    // Serving the customer
    Ref<SceneObject> gouMaiBtnPack;
    Ref<Button> tangGuoGouMaiBtn;
    Ref<Button> yinLiaoGouMaiBtn;
    Ref<Button> shuiGuoGouMaiBtn;
    Ref<Button> shuCaiGouMaiBtn;
    Ref<Button> tiaoLiaoGouMaiBtn;
    Ref<Button> riYongPinGouMaiBtn;
    Ref<Button> bingGuiGouMaiBtn;
    Ref<Button> xiaoShangPinGouMaiBtn;
    Ref<Button> dianZiGouMaiBtn;
    Ref<Button> chengZhongBtn;              ///< To the scale.
    Ref<Button> fuZhangBtn;                 ///< To the cashier desk.
    Ref<ViewItemDisplay> xiangFaKuangView;  ///< The thought bubble.

    // Opening the shop
    Ref<Button> yunYingBtn;
    Ref<ViewItemDisplay> offView;  ///< The shop sign.
    Ref<SceneObject> offImg;
    Ref<SceneObject> onImg;
    Ref<ViewItemDisplay> tianShuView;   ///< The day badge.
    Ref<ViewItemDisplay> tianShuView2;  ///< The announcement of the new day.
    Ref<Text> tianShuTxt;
    Ref<Text> tianShuTxt2;

    // The summary
    Ref<ViewItemDisplay> zongJieView;
    Ref<Text> zongJieRenShuTxt;     ///< Customers.
    Ref<Text> zongJieHuaFeiTxt;     ///< Spent.
    Ref<Text> buHuoTxt;             ///< Restocking.
    Ref<Text> zongJieZhuanQianTxt;  ///< Takings.
    Ref<ParticleSystem> caiDai;     ///< Confetti.
    Ref<Button> doubleGoldBtn;
    Ref<Button> kuCunBtn;  ///< Settles, and leads to the warehouse.

    float btnShowIntervalTime = 0.15f;
    Refs<SceneObject> showBtnList;  ///< Waiting to pop in.
    Event<> finEvent;

    // The button fields above, by what they belong to.
    Ref<Button>& UpgradeButton(const Section& section);
    Ref<Button>& RestockButton(const Section& section);
    Ref<Button>& BuyButton(const Section& section);
    Ref<Button>& CleaningButton(const CleaningTask& task);

    // The day (hall_day.cpp)

    /// Takes the day's next step.
    void Play();
    /// Walks the customer to a shelf or desk and shows its button.
    void ShowBuyBtn(const std::string& shelfName);
    bool Part1FinishCheck() const;
    /// Settles the day and leaves for the warehouse.
    void Save(bool doubleGold);
    void UpdateRenShuTxt();
    void FinishTest();
    void TestPart2Start();
    void AddGolds100();
    void CustomerClear();
    void Finish() { finEvent.Raise(); }

    // Buttons and chores (hall_buttons.cpp)

    void HideAllBtn();
    void HideBuyBtn();
    void BtnPackChange(BtnPackEnum packType);
    void UpdateAllBtn();
    void UpdateLvBtns();
    void UpdateLvBtn(Ref<Button> btn, int Lv, int spendG1, int spendGC2, int spendGC3);
    void UpdateQingJieBtns();
    /// Hides the button, and queues it to pop in when `isShow`.
    void ChangeItemDisplay(Ref<Button> btn, bool isShow);
    void UpdateBuHuoBtns();
    void UpdateBuHuoBtn(Ref<Button> btn, bool isShow) { ChangeItemDisplay(btn, isShow); }
    /// Opens or closes the upgrade pack.
    void ShowLvUpView();
    void ChildGameStart();
    void ChildGameEnd();
    void GouWuLanGameInit();
    void GouWuLanGameStart();
    void GouWuLanGameOver();
    void QingJieGongJuGameOver();

    // The sections' looks (hall_sections.cpp)

    void DisplayUpdate();
    void ShowSection(const Section& section, int index, bool withEffect) override;
    /// Whether each level is a whole look of its own. Otherwise covers hide the goods of higher levels.
    static bool IsStaged(const Section& section);
    /// For a section with covers.
    void ChangeItem(const Refs<SceneObject>& array, int index, bool withEffect);
    /// For a staged section.
    void ChangeItem2(const Refs<SceneObject>& array, int index, bool withEffect);

private:
    void OnCreate() override { Instance() = this; }
    void OnStart() override;
    void OnFrame() override;

    // Each returns whether the day has moved on at once, so that `Play` must start over.
    bool ShowPartOfDay();
    bool ShowTrading();

    void ShowPreparation();
    void ShowSummary();
    void OpenShop();
    void TurnSignToOpen();
    void UpdateDayTexts();
    void WireButtons();
    void QingJieGongJuGameStart();
    void EndChore(bool& isDue);
    void SpreadPopIns();
};

}  // namespace shop
