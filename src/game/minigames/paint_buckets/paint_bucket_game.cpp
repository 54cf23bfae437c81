/*
 * Lets the child choose a colour from the buckets and paint whatever lies under the held pointer.
 * `SelectColor` stores the index that `OnFrame` hands to each `YouQiItem` the brush touches. Until
 * the first painting, hints point at the buckets and then at the things to paint. That first
 * painting is kept in `RunState`, so games and items share it without knowing each other.
 */
#include "game/minigames/paint_buckets/paint_bucket_game.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/limit_exec.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/hints/guide.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kBrushRadius = 0.1f;  ///< World units.
constexpr float kHintInterval = 2;

struct FirstPainting {
    int count = 0;
    Event<> event;
};

}  // namespace

int& YouQiTongGame::changeColorCount() {
    return RunState<FirstPainting>().count;
}

Event<>& YouQiTongGame::changeColorEvent() {
    return RunState<FirstPainting>().event;
}

void YouQiTongGame::ChangeColor() {
    // Counted before the event goes out, so listeners already read 1.
    ++changeColorCount();
    changeColorEvent().Raise();
}

void YouQiTongGame::OnStart() {
    int index = 0;
    for (const Ref<SceneObject>& bucket : ColorSelectBtns) {
        // `index` is captured by value, as the loop goes on changing it and it is gone by the time
        // of a click.
        bucket->GetOrAdd<Button>()->onClick.Add({this, [this, index] { SelectColor(index); }});
        ++index;
    }
    dragItem->SetActive(false);
    const auto finishOnce = [this] {
        // Clears the button first, so a second press cannot raise `finEvent` again. It drops
        // listeners added by others too.
        finBtn->onClick.RemoveAll();
        Finish();
    };
    finBtn->onClick.Add({this, finishOnce});
    changeColorEvent().Add({this, &YouQiTongGame::ff});
}

void YouQiTongGame::Play() {
    isPlaying = true;
    Object()->Get<ViewItemDisplay>()->Show();
}

void YouQiTongGame::SelectColor(int index) {
    colorIndex = index;
    colorSelected = true;
    // Takes away the hint at the buckets; the next one goes to `tiShiPos2`.
    Guide::Instance()->End();
}

void YouQiTongGame::OnFrame() {
    if (!isPlaying) return;
    // With no colour chosen the index is -1, and holding the pointer neither shows the brush nor
    // paints.
    if (colorIndex >= 0) {
        dragItem->SetActive(Input::PointerHeld());
        if (Input::PointerHeld()) PaintUnderFinger();
    }
    if (!GuideIsOver && LimitExec::Instance()->IsUsable("Guide", kHintInterval, this)) {
        Guide::Instance()->CreateAt(colorSelected ? tiShiPos2 : tiShiPos1);
    }
}

void YouQiTongGame::PaintUnderFinger() {
    const Vec2 point = CoordinateConversion::Screen2World(Input::PointerPosition());
    for (const Ref<Collider>& hit : Physics::InCircle(point, kBrushRadius)) {
        Log::Info(hit->Object()->name);
        if (const auto item = hit->Object()->Get<YouQiItem>()) item->ChangeColor(colorIndex);
    }
    dragItem->SetPosition({point, 0});
    // A world depth of 0 can still be a local offset under a parent at another depth, so the local
    // one is zeroed as well.
    dragItem->SetLocalPosition({Vec2{dragItem->LocalPosition()}, 0});
    const auto drops = dragItem->GetInChildren<ParticleSystem>();
    // Runs on every frame of a stroke, so an emitter that is already playing is left alone.
    if (drops && !drops->IsPlaying()) drops->Play();
}

void YouQiTongGame::ff() {
    GuideIsOver = true;
    Guide::Instance()->End();
}

void YouQiTongGame::Finish() {
    isPlaying = false;
    Object()->Get<ViewItemDisplay>()->Hide();
    finEvent.Raise();
}

void YouQiItem::ChangeColor(int colorIndex) {
    MyPlaySound::Play("ok", 0);
    ShowOnly(colorIndex);
    if (YouQiTongGame::changeColorCount() == 0) YouQiTongGame::ChangeColor();
}

// Index 2 shows the third look and hides the others; -1 matches none, which leaves the thing
// unpainted.
void YouQiItem::ShowOnly(int colorIndex) {
    int index = 0;
    for (const Ref<SceneObject>& look : colorTrans) look->SetActive(index++ == colorIndex);
}

}  // namespace shop
