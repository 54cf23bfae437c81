/*
 * Fills and scrolls two kinds of list, where a bar value of 0 is the bottom and 1 the top. A
 * scroll is started by storing its start time; the frame handlers then pass that to `BlendBar`,
 * which works out the bar's value from the time elapsed. `SampleScrollView` wraps buttons in packs
 * of equal size, while `SampleScrollView2` resizes the rows it finds.
 */
#include "ui/lists/scroll_lists.h"

#include <algorithm>

#include "DressUpSystem/wardrobe/dress_up_data_item.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/helpers/transform_tools.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr char kPackName[] = "ButtonPack";
constexpr float kLayoutWait = 0.01f;

void SetHeight(Ref<SceneObject> object, float height) {
    object->SetSize({object->Size().x, height});
}

}  // namespace

void BlendBar(Ref<ScrollBar> bar, float from, float to, double startTime, float duration) {
    const double elapsed = Time::Now() - startTime;
    // The frame that passes the end still counts, or a slow machine would stop short.
    if (!bar || elapsed - Time::Delta() >= duration) return;
    bar->SetValue(elapsed >= duration ? to : glm::mix(from, to, static_cast<float>(elapsed / duration)));
}

Ref<SceneObject> ScrollList::content() {
    // Found on first use and then kept: the first child of the viewport, or of the list itself
    // when there is no viewport.
    if (!m_content) {
        const Ref<SceneObject> viewport = Object()->Get<ScrollView>()->viewport;
        m_content = (viewport ? viewport : Object())->Child(0);
    }
    return m_content;
}

void ScrollList::OnFrame() {
    if (Input::PointerWentUp()) Object()->Get<ScrollView>()->SetEnabled(true);
}

void SampleScrollView::OnCreate() {
    ScrollList::OnCreate();
    // Stays invisible while it is being filled; `ToBottom` makes it visible.
    MyUGUI::FadeImmediate(Object(), 0);
}

void SampleScrollView::OnFrame() {
    BlendBar(Bar(), 0, 1, startTime, duration);
    ScrollList::OnFrame();
}

void SampleScrollView::Init() {
    // Without a data parent, whatever the content already holds is kept.
    if (dataParent) {
        MethodExtensionForTransform::DestoryAllChild(content());
        for (const Ref<SceneObject>& button : dataParent->Children()) {
            Pack(GameObjectTools::CreateEntity(button, content()));
        }
    }
    CallLater(kLayoutWait, &SampleScrollView::ToBottom);
}

void SampleScrollView::InitWithData(const Refs<SceneObject>& transforms) {
    for (const Ref<SceneObject>& button : transforms) {
        // Skips buttons already in a pack, so a repeated call does not wrap them twice.
        if (!button->Parent() || button->Parent()->name != kPackName) Pack(button);
    }
    ToBottom();
}

void SampleScrollView::Pack(Ref<SceneObject> button) {
    const Ref<SceneObject> pack = SceneObject::Create(kPackName, content());
    pack->SetSize({btnWidth, btnHeight});
    button->SetParent(pack, Keep::Local);
    button->SetLocalPosition(Vec3{0});
}

void SampleScrollView::ToBottom() {
    Bar()->SetValue(0);
    MyUGUI::FadeImmediate(Object(), 1);
}

void SampleScrollView::ToTop() {
    // The blend runs from 0, so the bar is put there at once and `OnFrame` carries it up.
    Bar()->SetValue(0);
    startTime = Time::Now();
}

Ref<ScrollView> SampleScrollView2::scrollRect() {
    if (!m_scrollRect) m_scrollRect = Object()->Get<ScrollView>();
    return m_scrollRect;
}

Ref<ScrollBar> SampleScrollView2::scrollbar() {
    if (!m_scrollbar)
        m_scrollbar = scrollRect()->horizontal ? scrollRect()->horizontalBar : scrollRect()->verticalBar;
    return m_scrollbar;
}

void SampleScrollView2::OnStart() {
    // Runs even without arrows. Each call adds the padding again: with 10, a row of 80 becomes 90,
    // and one of 50 is raised to the minimum of 70.
    AddPadding();
    // The arrows work as a pair; if one is missing, the other is not hooked up either.
    if (!moveTopBtn || !moveBottomBtn) return;
    moveTopBtn->onClick.Add({this, &SampleScrollView2::MoveToTop});
    moveBottomBtn->onClick.Add({this, &SampleScrollView2::MoveToBottom});
}

void SampleScrollView2::OnFrame() {
    BlendBar(scrollbar(), startValue, endValue, startTime, Down2TopDuration);
    ScrollList::OnFrame();
    if (!moveTopBtn || !moveBottomBtn) return;
    moveTopBtn->Object()->SetActive(scrollbar()->Value() < kNearListEnd);
    moveBottomBtn->Object()->SetActive(scrollbar()->Value() > kNearListStart);
}

void SampleScrollView2::AddPadding() {
    for (const Ref<SceneObject>& row : content()->Children()) {
        SetHeight(row, std::max(row->Size().y + padding, btnHeightMin));
    }
}

void SampleScrollView2::Show() {
    Object()->GetOrAdd<ViewItemDisplay>()->Show(true);
}

void SampleScrollView2::Hide() {
    // Unlike `Show`, this adds no display, so it does nothing on a list that has none.
    if (const auto view = Object()->Get<ViewItemDisplay>()) view->Hide(true);
}

void SampleScrollView2::ToBottom() {
    ToCenter(0);
    MyUGUI::FadeImmediate(Object(), 1);
}

void SampleScrollView2::ToTop() {
    // Comes first because `ScrollTo` starts from the bar's present value.
    ToCenter(0);
    ScrollTo(1);
}

void SampleScrollView2::ScrollTo(float value) {
    // From 0.4 to 1 in half a second, the bar is at 0.7 after a quarter of a second.
    startValue = scrollbar()->Value();
    endValue = value;
    startTime = Time::Now();
}

bool SampleScrollView2::UpdateItemHeight() {
    const Refs<SceneObject> rows =
        TransformTools::GameObject2Tran(content()->GetAllInChildren<DressUpDataItem>());
    const float listHeight = Object()->Size().y;
    bool stretched = false;
    for (const Ref<SceneObject>& row : rows) {
        // In a list 600 high, 3 rows of 80 are stretched to 200 and the result is true; 10 such
        // rows have a share of 60, stay at 80 and give false. With `autoHeight` each row gets 600
        // and the result is false, as it is when there are no rows.
        const float share = listHeight / static_cast<float>(rows.size());
        const float least = std::max(row->Size().y, btnHeightMin);
        SetHeight(row, autoHeight ? listHeight : std::max(least, share));
        stretched = stretched || (!autoHeight && share > least);
    }
    return stretched;
}

}  // namespace shop
