#pragma once

#include <vector>

#include "foundation/my_message.h"
#include "platform/platform.h"
#include "platform/ui/scroll_view.h"

namespace shop {

class ScrollRectTable;
class ViewItemDisplay;

/// A page of a table. It gives a little under the finger, and turns the table when pulled far enough.
class ScrollRectTableItem : public Extends<ScrollRectTableItem, ScrollView> {
public:
    Ref<ScrollRectTable> scrollRectTable;
    bool isMoving = false;  ///< It has just turned the table, and will not again for a moment.
    Vec2 lastValue{0};

    void DragCheck();
    void MoveLeft();
    void MoveRight();
    void MoveStart();
    void MoveEnd() { isMoving = false; }

private:
    void OnStart() override;

    void Scrolled(Vec2 position);
};

/// Pages side by side, turned by arrows and swipes, with a dot for each.
class ScrollRectTable : public Extends<ScrollRectTable> {
public:
    Ref<SceneObject> content;  ///< Holds the pages, and slides.
    Refs<ScrollRectTableItem> items;
    int currentIndex = 0;
    Vec3 origionPos{0};
    Ref<SceneObject> indexMarkParent;  ///< Holds the dots.
    Refs<Image> indexImgs;
    Ref<SceneObject> indexPrefab;
    Picture lightImg;  ///< The dot of the page in view.
    Picture darkImg;
    bool canDragMove = true;
    bool lockFirstPage = false;       ///< Turning back stops at the second page.
    Ref<ViewItemDisplay> zhuoZiView;  ///< A table top, shown under the pages listed next.
    std::vector<int> showZhuoZiIndexs;
    MyMessage changeIndexMsg;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;

    CALLABLE_BY_NAME(MoveLeft, MoveRight, ShowAllItemStandBy, ShowAllItem)

    /// Collects the pages and lays them out; call it whenever they have changed.
    void Init();
    /// These are named for the way the pages slide: left brings the next page, right the one before.
    void MoveLeft();
    void MoveRight();
    void MoveTo();
    void ChangeIndex();
    void IndexUpdate();
    /// Jumps to the last page.
    void ShowAllItemStandBy();
    /// Parades back through all the pages, untouchable meanwhile.
    void ShowAllItem();
    void EditorInit() {}

private:
    void OnStart() override;

    int PageCount() const { return static_cast<int>(items.size()); }
    void TurnTo(int index);
    void RebuildDots();

    Tween slide_;
};

}  // namespace shop
