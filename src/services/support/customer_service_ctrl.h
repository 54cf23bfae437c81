#pragma once

#include "ui/panels/view_item_display.h"

namespace shop {

/// The panel that tells a grown-up where to find help.
class CustomerServiceCtrl : public Extends<CustomerServiceCtrl> {
public:
    Ref<ViewItemDisplay> bgView;
    Ref<ViewItemDisplay> contentView;
    Ref<Button> openBtn;
    Ref<Button> closeBtn;

    void Show();
    void Hide();

    CALLABLE_BY_NAME(Show, Hide)

private:
    void OnStart() override;
};

}  // namespace shop
