/*
 * Slides a strip of pages so that the current one is in view, and keeps dots, arrows and an
 * optional table top in step. Arrows and swipes lead to `MoveLeft` or `MoveRight`, which check the
 * range and pass the new index to `TurnTo`. `Init` must have collected the pages and placed them
 * side by side before a page's position can be used as a target.
 */
#include "ui/lists/paged_table.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/helpers/transform_tools.h"
#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kTimeBetweenSwipes = 1;
constexpr int kSwipesAcrossScreen = 25;

}  // namespace

void ScrollRectTableItem::OnStart() {
    scrollRectTable = Object()->GetInParents<ScrollRectTable>();
    onValueChanged.Add({this, &ScrollRectTableItem::Scrolled});
}

void ScrollRectTableItem::Scrolled(Vec2 position) {
    lastValue = position;
    DragCheck();
}

void ScrollRectTableItem::DragCheck() {
    if (!scrollRectTable || !scrollRectTable->canDragMove) return;
    // The division drops the fraction: a screen 1080 wide gives a threshold of 43.
    const int swipePixels = Screen::Size().x / kSwipesAcrossScreen;
    const auto swipe = static_cast<float>(swipePixels);
    const Vec2 offset = content->OffsetMin();
    if (offset.y > swipe) Log::Info("Up");
    if (offset.y < -swipe) Log::Info("Down");
    if (offset.x > swipe) MoveRight();
    if (offset.x < -swipe) MoveLeft();
}

void ScrollRectTableItem::MoveLeft() {
    // Scroll events keep coming while the page is held, so without this flag one pull would turn
    // several pages. It is set for a second even when the table was already at its end.
    if (isMoving) return;
    Log::Info("Left");
    scrollRectTable->MoveLeft();
    MoveStart();
}

void ScrollRectTableItem::MoveRight() {
    if (isMoving) return;
    Log::Info("Right");
    scrollRectTable->MoveRight();
    MoveStart();
}

void ScrollRectTableItem::MoveStart() {
    isMoving = true;
    CallLater(kTimeBetweenSwipes, &ScrollRectTableItem::MoveEnd);
}

void ScrollRectTable::OnStart() {
    origionPos = Object()->Position();
    // The left arrow goes back a page, which slides the strip to the right.
    if (leftBtn) leftBtn->onClick.Add({this, &ScrollRectTable::MoveRight});
    if (rightBtn) rightBtn->onClick.Add({this, &ScrollRectTable::MoveLeft});
    TurnTo(0);
}

void ScrollRectTable::Init() {
    items = content->GetAllInChildren<ScrollRectTableItem>();
    for (int i = 0; i < PageCount(); ++i) {
        items[i]->Object()->SetAnchoredPosition({Screen::kReferenceSize.x * i, 0});
    }
    // Dots that already match the number of pages are kept; otherwise all of them are made anew.
    if (!items.empty() && indexImgs.size() != items.size()) RebuildDots();
    IndexUpdate();
    ChangeIndex();
}

void ScrollRectTable::RebuildDots() {
    MethodExtensionForTransform::DestoryAllChild(indexMarkParent);
    indexImgs.clear();
    for (int i = 0; i < PageCount(); ++i) {
        const Ref<SceneObject> dot = GameObjectTools::CreateEntity(indexPrefab, indexMarkParent);
        // The dots share the width of their parent: 300 by 40 with three pages gives each 100 by
        // 40.
        dot->SetSize(indexMarkParent->Size() / Vec2(PageCount(), 1));
        indexImgs.push_back(dot->GetInChildren<Image>());
    }
}

void ScrollRectTable::MoveLeft() {
    if (currentIndex < PageCount() - 1) TurnTo(currentIndex + 1);
}

void ScrollRectTable::MoveRight() {
    // With the first page locked, index 1 is the lowest that can be reached.
    if (currentIndex > (lockFirstPage ? 1 : 0)) TurnTo(currentIndex - 1);
}

void ScrollRectTable::TurnTo(int index) {
    currentIndex = index;
    MoveTo();
    ChangeIndex();
}

void ScrollRectTable::MoveTo() {
    // An empty list of indexes leaves the table top as it is, rather than hiding it on each page.
    if (zhuoZiView && !showZhuoZiIndexs.empty()) {
        if (std::ranges::count(showZhuoZiIndexs, currentIndex) > 0) {
            zhuoZiView->Show(true);
        } else {
            zhuoZiView->Hide(true);
        }
    }
    if (currentIndex >= 0 && currentIndex < PageCount()) {
        slide_.Stop();
        // The strip moves opposite to the page: one at x = 2000 comes into view when the content
        // is at -2000.
        slide_ = Tweens::LocalMoveX(content, -items[currentIndex]->Object()->LocalPosition().x, kSlideTime);
    }
    IndexUpdate();
}

void ScrollRectTable::ChangeIndex() {
    // Sent before the arrows are checked, so that tables without them report too. `Init` also gets
    // here, so a message need not mean that the index changed.
    changeIndexMsg.SendMessage();
    if (!leftBtn || !rightBtn) return;
    MyUGUI::Fade(leftBtn->Object(), currentIndex != 0, 0);
    MyUGUI::Fade(rightBtn->Object(), currentIndex < PageCount() - 1, 0);
}

void ScrollRectTable::IndexUpdate() {
    for (int i = 0; i < std::ssize(indexImgs); ++i) {
        indexImgs[i]->picture = i == currentIndex ? lightImg : darkImg;
    }
}

void ScrollRectTable::ShowAllItemStandBy() {
    if (items.empty()) return;
    currentIndex = PageCount() - 1;
    // A slide still running would overwrite the position set below.
    slide_.Stop();
    Vec3 position = content->LocalPosition();
    position.x = -items.back()->Object()->LocalPosition().x;
    content->SetLocalPosition(position);
}

void ScrollRectTable::ShowAllItem() {
    const Ref<AlphaGroup> group = Object()->GetOrAdd<AlphaGroup>();
    group->blocksTouches = false;
    ShowAllItemStandBy();
    IndexUpdate();
    // Three pages give turns at 0, 0.5 and 1 second. The first two lead from page 2 to page 0, the
    // third finds nothing before it, and touches return at 1.5.
    for (int i = 0; i < PageCount(); ++i) MyPennock::Run(i * kSlideTime, {this, &ScrollRectTable::MoveRight});
    MyPennock::Run(PageCount() * kSlideTime, {group, [group] { group->blocksTouches = true; }});
}

}  // namespace shop
