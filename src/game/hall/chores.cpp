/*
 * Runs two small games in the hall, each of which reports its end through finEvent. The cleaning
 * tools form a chain wired once in OnStart: each tool's end starts the next after a pause, and the
 * last leads to Finish. The baskets are all playable at once, and AddScore counts the drops. Init
 * only shows them; Play makes them touchable.
 */
#include "game/hall/chores.h"

#include "foundation/my_pennock.h"
#include "game/minigames/cheer.h"
#include "interaction/drag/one_time_drop.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/probes/touch_reporters.h"
#include "interaction/rubbing/rub_task.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kPanelTime = 0.8f;
constexpr float kPauseBetweenTools = 0.5f;
constexpr float kAdmireTime = 2.5f;
constexpr float kCheerDelay = 1;

}  // namespace

void QingJieGongJuGame::OnStart() {
    const auto then = [this](Ref<DragWithFloatValue2> task, const Callback& next) {
        task->finEvent.Add({this, [next] { MyPennock::Run(kPauseBetweenTools, next); }});
    };
    then(maBu, {tuoBa, &DragWithFloatValue2::Play});
    then(tuoBa, {xiChenQi, &DragWithFloatValue2::Play});
    then(xiChenQi, {this, &QingJieGongJuGame::Finish});
}

void QingJieGongJuGame::Play() {
    Object()->Get<ViewItemDisplay>()->Show();
    MyPennock::Run(kPanelTime, {maBu, &DragWithFloatValue2::Play});
}

void QingJieGongJuGame::Finish() {
    // With the 0.5 s pause after the vacuum cleaner, the panel closes 3 s after the last tool is
    // done.
    MyPennock::Run(kAdmireTime, {this, [this] {
                                     Object()->Get<ViewItemDisplay>()->Hide();
                                     finEvent.Raise();
                                 }});
}

void LanZiZhengLiGame::OnCreate() {
    MyUGUI::FadeWithRay(Object(), 0, 0);
}

void LanZiZhengLiGame::OnStart() {
    for (const auto& display : displays) MyUGUI::FadeImmediate(display, 0);
}

void LanZiZhengLiGame::Init() {
    Object()->SetActive(true);
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    MyUGUI::FadeImmediate(Object(), 1);
}

void LanZiZhengLiGame::Play() {
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = true;
    for (const auto& basket : dragItems) {
        basket->triggerEvent.Add({this, &LanZiZhengLiGame::AddScore});
        basket->Play();
    }
    for (const auto& hint : tiShiArray) hint->Play();
}

void LanZiZhengLiGame::AddScore() {
    // The success shows on the next basket of the stack, whichever one was dropped. `displays`
    // needs at least as many entries as `dragItems`, or `at` throws.
    ParticleManager::SmallSuccess(displays.at(index), true, true);
    if (++index == std::ssize(dragItems)) Finish();
}

void LanZiZhengLiGame::Finish() {
    finEvent.Raise();
    MyPennock::Run(kCheerDelay, {this, [] { Cheer(); }});
}

}  // namespace shop
