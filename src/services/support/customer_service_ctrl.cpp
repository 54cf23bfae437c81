/*
 * Wires two buttons that open and close the help panel, whose background and content are shown and
 * hidden together.
 */
#include "services/support/customer_service_ctrl.h"

namespace shop {

void CustomerServiceCtrl::OnStart() {
    openBtn->onClick.Add({this, &CustomerServiceCtrl::Show});
    closeBtn->onClick.Add({this, &CustomerServiceCtrl::Hide});
}

void CustomerServiceCtrl::Show() {
    bgView->Show();
    contentView->Show();
}

void CustomerServiceCtrl::Hide() {
    bgView->Hide();
    contentView->Hide();
}

}  // namespace shop
