#pragma once

#include <limits>

#include "platform/platform.h"
#include "platform/ui/scroll_view.h"

namespace shop {

/// Called every frame, moves a bar evenly from one value to another in the time given, and then leaves it be.
void BlendBar(Ref<ScrollBar> bar, float from, float to, double startTime, float duration);

/// What the scroll lists share. Each sits beside a `ScrollView` that has a bar.
class ScrollList : public Extends<ScrollList> {
public:
    static constexpr double kNever = std::numeric_limits<float>::lowest();

    Ref<SceneObject> m_content;
    double startTime = kNever;  ///< Of the latest scroll that it made by itself.

    Ref<SceneObject> content();

protected:
    void OnCreate() override { startTime = kNever; }
    /// Lets the view scroll again when the finger lifts, whoever stopped it.
    void OnFrame() override;
};

/// An upright list of buttons, each in a pack of the same size.
class SampleScrollView : public Extends<SampleScrollView, ScrollList> {
public:
    Ref<SceneObject> dataParent;  ///< Its children are copied in as the buttons.
    float btnWidth = 0;
    float btnHeight = 70;
    float duration = 0.5f;

    CALLABLE_BY_NAME(ToBottom, ToTop)

    void Init();
    /// Moves these in, where `Init` makes copies.
    void InitWithData(const Refs<SceneObject>& transforms);
    /// Also makes the list visible.
    void ToBottom();
    /// Scrolls up from the bottom.
    void ToTop();

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnFrame() override;

    Ref<ScrollBar> Bar() const { return Object()->Get<ScrollView>()->verticalBar; }
    void Pack(Ref<SceneObject> button);
};

/// A list of rows in either direction, with optional buttons that scroll it to its ends.
class SampleScrollView2 : public Extends<SampleScrollView2, ScrollList> {
public:
    Ref<ScrollView> m_scrollRect;
    Ref<ScrollBar> m_scrollbar;
    bool autoHeight = false;  ///< Each row is as high as the list.
    float btnHeightMin = 70;
    float padding = 0;
    float startValue = 0;
    float endValue = 0;
    Ref<Button> moveTopBtn;
    Ref<Button> moveBottomBtn;
    float Down2TopDuration = 0.5f;

    CALLABLE_BY_NAME(Show, Hide, ToBottom, ToTop, MoveToBottom, MoveToTop)

    Ref<ScrollView> scrollRect();
    Ref<ScrollBar> scrollbar();

    void AddPadding();
    void Show();
    void Hide();
    /// At once; it also makes the list visible.
    void ToBottom();
    /// Scrolls up from the bottom.
    void ToTop();
    void ToCenter(float value) { scrollbar()->SetValue(value); }
    void MoveToBottom() { ScrollTo(0); }
    void MoveToTop() { ScrollTo(1); }
    /// Sizes the wardrobe's rows. True when they had to be stretched to fill the list.
    bool UpdateItemHeight();

private:
    void OnStart() override;
    void OnFrame() override;

    void ScrollTo(float value);
};

/// Marks a list's button.
class SampleScrollViewButton : public Extends<SampleScrollViewButton> {};

/// Marks something that is shown small in a list.
class ScaleDown : public Extends<ScaleDown> {};

/// An arrow that scrolls towards an end of a list hides once the bar is past these.
inline constexpr float kNearListStart = 0.05f;
inline constexpr float kNearListEnd = 0.95f;

}  // namespace shop
