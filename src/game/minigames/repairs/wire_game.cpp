/*
 * Has the plugs dragged to their posts one after another. `Init` aims each plug at the post of its
 * own name and gives the posts their cable pictures, and a drag shows a line and repeats a sound
 * until it stops or the plug is done. The post judges the drop in `AnimPlay`, while the plug's own
 * `finEvent` raises the score and starts the next plug.
 */
#include "game/minigames/repairs/wire_game.h"

#include "foundation/loop_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/cheer.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr char kFizzKey[] = "DianXianDragSound";
constexpr float kFizzInterval = 0.5f;
constexpr float kCableFadeTime = 0.5f;
constexpr float kAdmireTime = 1.2f;

}  // namespace

void DianXianGame::Init() {
    for (int index = 0; index < std::ssize(dragItems); ++index) {
        const Ref<DragItem> plug = dragItems[index];
        // A plug without a post of its name keeps the target it already had.
        if (const Ref<SceneObject> ownPost = PostOf(plug)) plug->ChangeTarget(ownPost);
        plug->ChildActionStartEvent.Add({this, [this, plug, index] { ShowLine(plug, index); }});
        plug->ChildActionStartEvent.Add({this, &DianXianGame::DragStartAction});
        plug->finEvent.Add({this, &DianXianGame::DragItemEnd});
        plug->finEvent.Add({this, &DianXianGame::DragEndAction});
        plug->ChildActionStopEvent.Add({this, &DianXianGame::DragEndAction});

        // Posts and pictures are paired by position, but plugs and posts by name. The post and
        // picture lists must therefore share one order and be at least as long as `dragItems`, or
        // `at` throws.
        const Ref<JieXianZhuAnim> post = jieXianZhuArray.at(index)->GetOrAdd<JieXianZhuAnim>();
        post->dragLine = drawLineManager;
        post->beforeXian = beforeDianXianArray.at(index);
        post->afterXian = afterDianXianArray.at(index);
    }
    guidePos1 = dragItems.at(0)->Object()->Parent();
    guidePos2 = PostOf(dragItems.at(0));
}

Ref<SceneObject> DianXianGame::PostOf(Ref<DragItem> plug) const {
    for (const Ref<SceneObject>& post : jieXianZhuArray) {
        if (post->name == plug->Object()->name) return post;
    }
    return {};
}

void DianXianGame::Play() {
    Object()->Get<ViewItemDisplay>()->Show();
    dragItems.at(0)->Play();
}

void DianXianGame::ShowLine(Ref<DragItem> plug, int index) {
    drawLineManager->startPos = plug->Object()->Parent();
    drawLineManager->endPos = plug->Object();
    drawLineManager->image->Get<Image>()->color = colors.at(index);
    drawLineManager->Show();
}

void DianXianGame::SoundStart() {
    LoopExec::Instance()->Add({this, [] { MyPlaySound::Play("电流", 0); }}, kFizzInterval, kFizzKey);
}

void DianXianGame::SoundEnd() {
    LoopExec::Instance()->Remove(kFizzKey);
}

void DianXianGame::DragItemEnd() {
    // The new score is also the index of the next plug: the first success makes it 1 and starts
    // `dragItems[1]`, and the third makes it 3 and ends the game.
    if (++score >= kCables) {
        Finish();
    } else {
        dragItems.at(score)->Play();
    }
}

void DianXianGame::Finish() {
    Cheer();
    finEvent.Raise();
    MyPennock::Run(kAdmireTime, {this, [this] { Object()->Get<ViewItemDisplay>()->Hide(); }});
}

void JieXianZhuAnim::OnStart() {
    MyUGUI::FadeImmediate(afterXian, 0);
}

void JieXianZhuAnim::AnimPlay(Ref<SceneObject> targetGO) {
    const Ref<DragItem> plug = targetGO->Get<DragItem>();
    // A wrong plug is sent back before the line or the pictures are touched.
    if (targetGO->name != Object()->name) {
        MyPlaySound::Play("错误音", 0);
        if (plug) plug->BackHome();
        return;
    }
    isFinish = true;
    dragLine->Hide();
    if (plug) {
        plug->PlayNext();
        MyUGUI::FadeWithRay(targetGO, 0, 0);
    }
    MyUGUI::Fade(beforeXian, 0, kCableFadeTime);
    ParticleManager::SmallSuccess(afterXian, true, true);
}

}  // namespace shop
