#pragma once

#include "foundation/singleton.h"
#include "game/day/section_looks.h"

namespace shop {

/// The upgrade offer: the section as it would be, its price, and a button to buy it.
class LvUpCheckView : public Singleton<LvUpCheckView>, public SectionLooks {
public:
    Ref<Text> priceTxt;
    Event<> successEvent;
    Ref<Button> commitBtn;
    Event<> finEvent;

    void Show(std::string_view itemName, int price);
    /// The child has said yes.
    void Finish();
    /// Shows one entry of `array` and hides the others.
    void ChangeItem(const Refs<SceneObject>& array, int index, bool withEffect);
    void ShowSection(const Section& section, int index, bool withEffect) override;

private:
    void OnStart() override;
};

/// The price on an upgrade button.
class LvUpBtnCtrl : public Extends<LvUpBtnCtrl> {
public:
    Ref<Text> spendGoldCoinTxt;
    Event<> finEvent;

    void SetSpendGoldConin(int value) { spendGoldCoinTxt->text = std::to_string(value); }
    void Finish() { finEvent.Raise(); }
    void Play() {}
};

}  // namespace shop
