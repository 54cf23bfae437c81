#pragma once

#include "platform/platform.h"

namespace shop {

/// Asks for a rating on every few visits to the hall, until one is given.
class RateUsCtrl : public Extends<RateUsCtrl> {
public:
    Ref<Button> comitBtn;  ///< Agrees to rate.
    Ref<Button> cancelBtn1;
    Ref<Button> cancelBtn2;

    /// Does nothing within two minutes of the last time.
    void Show();
    void Hide();
    void CommitClick();
    void ClearSave();

private:
    void OnStart() override;
    void OnClick(Ref<Button> button, void (RateUsCtrl::*action)());
};

/// The button that opens the store's rating page.
class LikeBtn : public Extends<LikeBtn> {
public:
    static void Click2();

private:
    void OnStart() override;
};

/// The button that opens the plug-in's common page.
class LikeBtn2 : public Extends<LikeBtn2> {
public:
    static void Click();

private:
    void OnStart() override;
};

/// The button that looks up the publisher's other games in the store.
class MoreGameBtn : public Extends<MoreGameBtn> {
public:
    void Click();

private:
    void OnStart() override;
};

}  // namespace shop
