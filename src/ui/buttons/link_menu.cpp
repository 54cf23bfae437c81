/*
 * Links a row of buttons to lists by position: button i marks itself as selected, opens list i and
 * hides the other lists. An opened list is put at its left end and later scrolled to the right.
 * The menu itself appears and leaves through its own `ViewItemDisplay`.
 */
#include "ui/buttons/link_menu.h"

#include "foundation/my_pennock.h"
#include "interaction/pickers/dress_up_list.h"

namespace shop {
namespace {

constexpr float kScrollDelay = 0.8f;  ///< Until the list has appeared.
constexpr float kMenuLeavesAfter = 0.5f;

/// Shows a list in front of the others, and runs through it so that the child sees that it scrolls.
void Open(Ref<ViewItemDisplay> panel) {
    panel->Object()->SetAsLastSibling();
    panel->Show(true);
    const auto list = panel->Object()->GetInChildren<ScrollViewWithDressUpBtn>();
    list->ToLeftImmediate();
    MyPennock::Run(kScrollDelay, {list, [list] { list->ToRight(); }});
}

}  // namespace

void LinkMenuCtrl::OnStart() {
    for (int i = 0; i < std::ssize(class1Items); ++i) {
        // The index is captured by value, so each button keeps its own number after the loop moves
        // on.
        class1Items[i]->onClick.Add({this, [this, i] { BtnClick(i); }});
    }
}

void LinkMenuCtrl::BtnClick(int index) {
    // Each loop is bounded by its own collection, so a menu may have fewer markers than buttons.
    for (int i = 0; i < std::ssize(class1ItemSelecteds); ++i) class1ItemSelecteds[i]->SetActive(i == index);
    for (int i = 0; i < std::ssize(class1ItemUnSelecteds); ++i)
        class1ItemUnSelecteds[i]->SetActive(i != index);
    for (int i = 0; i < std::ssize(class2Items); ++i) {
        if (i == index) {
            Open(class2Items[i]);
        } else {
            class2Items[i]->Hide(true);
        }
    }
    isItemShowing = true;
}

void LinkMenuCtrl::Show() {
    Object()->Get<ViewItemDisplay>()->Show();
}

void LinkMenuCtrl::Hide() {
    // The lists go first, and the row follows half a second later.
    for (const Ref<ViewItemDisplay>& list : class2Items) list->Hide(true);
    MyPennock::Run(kMenuLeavesAfter, {this, [this] { Object()->Get<ViewItemDisplay>()->Hide(); }});
}

}  // namespace shop
