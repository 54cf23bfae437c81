/*
 * Moves, fades and scales UI objects: words that fly or float away, drifting pictures, a conveyor
 * belt, a pupil that follows the pointer and a picture stretched to the screen. The drift and the
 * belt keep themselves going, as each finished tween starts the next round. The pupil alone is
 * worked out anew every frame.
 */
#include "ui/animation/flow_effects.h"

#include <cstdlib>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kFlightTime = 1;
constexpr float kFloatTime = 3;
constexpr float kFloatHeight = 500;
constexpr int kMostSegments = 6;
/// A finger this near gives the eye no clear direction.
constexpr float kEyeDeadZone = 30;

}  // namespace

void WordFlowEffect::OnStart() {
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
}

void WordFlowEffect::Play() {
    // An earlier play leaves the item faded out, so it is made opaque again before it flies.
    MyUGUI::FadeImmediate(MoveItem, 1);
    MoveItem->SetPosition(startPos->Position());
    const auto fadeAway = [this] { MyUGUI::Fade(MoveItem, 0.0f, kFadeTime); };
    Tweens::Move(MoveItem, endPos->Position(), kFlightTime).OnComplete({this, fadeAway});
    MyPlaySound::Play("呼啦圈成功", 0);
    MyPlaySound::Play(soundName, 0);
}

void UIFlowWord::OnStart() {
    if (AutoPlay) Play();
}

void UIFlowWord::Play() {
    const Vec3 rise{0, kFloatHeight * CoordinateConversion::UIDistance2World, 0};
    Tweens::Move(Object(), Object()->Position() + rise, kFloatTime).SetEasing(Easing::Linear);
    // The fade starts at 3 - 0.5 = 2.5 seconds, so it ends just as the rise does and the object is
    // destroyed.
    MyPennock::Run(kFloatTime - kFadeTime, {this, [this] { MyUGUI::Fade(Object(), 0.0f, kFadeTime); }});
    Object()->Destroy(kFloatTime);
}

void AnimBG::OnStart() {
    for (const Ref<SceneObject>& item : items) item->SetActive(false);
    const int count = static_cast<int>(items.size());
    // Spreads the starts evenly over one crossing: 4 items and 5 seconds give delays of 0, 1.25,
    // 2.5 and 3.75. With no items the loop body never runs, so nothing is divided by zero.
    for (int i = 0; i < count; ++i) ItemPlay(i, moveTime / static_cast<float>(count) * static_cast<float>(i));
}

// Later rounds pass a delay of 0, because the first delays have already spaced the items out.
void AnimBG::ItemPlay(int itemIndex, float delay) {
    const Ref<SceneObject> item = items.at(itemIndex);
    item->SetActive(true);
    item->SetPosition(startPos->Position());
    Tweens::Move(item, endPos->Position(), moveTime)
        .SetEasing(Easing::Linear)
        .SetDelay(delay)
        .OnComplete({this, [this, itemIndex] { ItemPlay(itemIndex, 0); }});
}

void UIBGLoopMoveBack::OnStart() {
    // Segments already in the scene count as laid, so the next one goes beyond them.
    diZuoItemCount = chuanSongDaiDiZuoSlot->ChildCount();
    for (const auto& segment : chuanSongDaiDiZuoSlot->Children()) chuanSongDaiDiZuoList.push_back(segment);
}

void UIBGLoopMoveBack::Play() {
    AddDiZuo();
    // The offset is negative, hence `abs`: 1370 / 400 gives 3.425 seconds a segment.
    ChuanSongDaiMove(static_cast<float>(std::abs(diZuoXOffset)) / speed);
}

void UIBGLoopMoveBack::AddDiZuo() {
    Ref<SceneObject> segment;
    // The count keeps rising past the limit because it also sets the position: the seventh segment
    // reuses an old object, but lies at -1370 * 7 = -9590.
    if (++diZuoItemCount <= kMostSegments) {
        segment = GameObjectTools::CreateEntity(chuanSongDaiDiZuoItemPrefab, chuanSongDaiDiZuoSlot);
        chuanSongDaiDiZuoList.push_back(segment);
    } else {
        // The last child is the oldest, since each segment laid goes to the front. Segments placed
        // in the scene must follow the same order.
        segment = chuanSongDaiDiZuoSlot->Child(chuanSongDaiDiZuoSlot->ChildCount() - 1);
    }
    segment->SetAnchoredPosition({diZuoXOffset * diZuoItemCount, 0});
    segment->SetAsFirstSibling();
}

void UIBGLoopMoveBack::ChuanSongDaiMove(float moveTime) {
    const auto goOn = [this, moveTime] {
        AddDiZuo();
        ChuanSongDaiMove(moveTime);
    };
    MyUGUI::AnchorMoveTo(chuanSongDaiSlot, Vec2{-diZuoXOffset, 0}, moveTime).OnComplete({this, goOn});
}

void EyeFollowMouse::OnStart() {
    canvas_ = Object()->GetInParents<Canvas>();
    if (!canvas_) Log::Error("Missing Canvas");
}

void EyeFollowMouse::OnFrame() {
    if (!Input::PointerHeld() || !canvas_) {
        Object()->SetAnchoredPosition(defsultPos);
        return;
    }
    const Vec2 way = CoordinateConversion::Screen2UI(Input::PointerPosition(), canvas_) -
                     CoordinateConversion::Screen2UI(Screen::FromWorld(Object()->Position()), canvas_);
    // Nearer than this the pupil stays where it is, which also keeps a zero vector out of
    // `normalize`. Each axis has its own reach: a direction of (0.6, 0.8) with limits 10 and 5
    // gives (6, 4).
    if (glm::length(way) >= kEyeDeadZone)
        Object()->SetAnchoredPosition(glm::normalize(way) * Vec2{xMax, yMax});
}

void UIScaleWithScreen::OnStart() {
    if (width < 0) width = Object()->Size().x;
    if (height < 0) height = Object()->Size().y;
    Resize();
}

void UIScaleWithScreen::Resize() {
    const Vec2 screen{Screen::Size()};
    const Vec2 usual = Screen::kReferenceSize;
    // At most one of the two differences is above zero. A screen ratio of 2.2 against a usual 1.8
    // gives 0.4, so the width scale becomes 1.4. It is set, not multiplied, so repeated calls do
    // not add up.
    const float extraWidth = screen.x / screen.y - usual.x / usual.y;
    const float extraHeight = screen.y / screen.x - usual.y / usual.x;
    Vec3 scale = Object()->LocalScale();
    if (scaleWidth && extraWidth > 0) scale.x = extraWidth + 1;
    if (scaleHeight && extraHeight > 0) scale.y = extraHeight + 1;
    Object()->SetLocalScale(scale);
}

}  // namespace shop
