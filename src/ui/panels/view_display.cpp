/*
 * Shows and hides a panel group by group. A request becomes RunShow or RunHide, which sets
 * currentIndex to one end of viewItems; TakeGroup moves that index along, and the last tween of a
 * group decides when the next one starts. When no group is left, End or HideEnd settles the
 * colliders, calls finishDelegate and closes the request with CurrentActionEnd.
 */
#include "ui/panels/view_display.h"

#include "foundation/sound/my_play_sound.h"
#include "platform/core/text_tools.h"

namespace shop {
namespace {

constexpr float kShownAlpha = 0.9f;
constexpr const char* kNoTween = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

}  // namespace

void ViewDisplay::OnCreate() {
    ResetQueue();
    if (UseStartPos) Object()->SetAnchoredPosition3D(Vec3{0});
    if (AutoGetItems) GetItems();
    Init();
    // Hiding comes last because it sets the alpha of the groups, which must have been collected by
    // then.
    if (HideAtStart) HideImmediately();
}

bool ViewDisplay::isShowing() const {
    // A panel halfway through a fade, at 0.5 say, counts as hidden: a show then runs in full and a
    // hide is passed over.
    return ItemInfo::GetCanvasGroup(Object())->alpha > kShownAlpha;
}

void ViewDisplay::GetItems() {
    if (viewItems.empty()) UpdateItem();
}

void ViewDisplay::UpdateItem() {
    Refs<SceneObject> groups = Object()->Children();
    // The prefix must match in case, unlike the endings in PresetFor, which are compared with a
    // lower-cased name.
    std::erase_if(groups, [this](Ref<SceneObject> child) { return !child->name.starts_with(startName); });
    // Without groups the panel is its own single group, and its own name picks the animation.
    if (groups.empty()) groups = {Object()};

    for (const Ref<SceneObject>& group : groups) {
        ViewItem& added = viewItems.emplace_back();
        if (const auto preset = PresetFor(group->name)) added.UsePresets(*preset);
        added.itemGameObjects = group->Children();
    }
    Refs<SceneObject>& firstItems = viewItems.front().itemGameObjects;
    if (firstItems.empty()) firstItems = Object()->Children();
}

std::optional<DisplayAnimType> ViewDisplay::PresetFor(const std::string& name) const {
    // The keys must be lower case to match. "group_FadeFast" becomes "group_fadefast", which ends
    // with "fadefast" but not with "fade", so the order of these checks doesn't matter for the
    // default keys.
    const std::string groupName = ToLower(name);
    if (groupName.ends_with(fadeKey)) return DisplayAnimType::Fade;
    if (groupName.ends_with(fadeFastKey)) return DisplayAnimType::FadeFast;
    if (groupName.ends_with(moveKey)) {
        if (defaultAnimIndex == 0) return DisplayAnimType::Move;
        if (defaultAnimIndex == 1) return DisplayAnimType::Move2;
        return std::nullopt;
    }
    if (groupName.ends_with(moveRight) || groupName.ends_with(springKey)) return DisplayAnimType::MoveRight;
    return DisplayAnimType::Scale;
}

void ViewDisplay::Init() {
    for (ViewItem& group : viewItems) group.CaptureRestStates();
}

const ViewItem* ViewDisplay::TakeGroup(int step) {
    while (currentIndex >= 0 && currentIndex < std::ssize(viewItems)) {
        ViewItem& group = viewItems[currentIndex];
        // The index moves on before the group is judged, so an empty one is not met again. With
        // three groups and the middle one empty, a show takes 0, skips 1, takes 2 and gets null at
        // 3.
        currentIndex += step;
        group.DropDestroyedItems();
        if (!group.itemInfos.empty()) return &group;
    }
    return nullptr;
}

void ViewDisplay::RunShow() {
    // The request must be closed even when there is nothing to do; finishDelegate is not called in
    // that case.
    if (isShowing()) return CurrentActionEnd();
    MyPlaySound::Play("daojuchuxian", SoundDelayTime);
    SetVisible(true);
    currentIndex = 0;
    ShowNextGroup();
}

void ViewDisplay::ShowNextGroup() {
    const ViewItem* group = TakeGroup(1);
    if (!group) return End();

    group->SetAlpha(1);
    Tween last;
    float place = 0;
    for (const ItemInfo& item : group->itemInfos) {
        // With 0.25 between items, the third one starts after 0.5 seconds. The last item has the
        // longest delay, so its tween is the one to wait for.
        last = PlayAnimation(item, group->inAnim, delayTimeCoefficient * place++);
    }
    if (!last) {
        Log::Info(kNoTween);
    } else if (playNextGroupWhenFinish) {
        last.OnComplete({this, &ViewDisplay::ShowNextGroup});
    } else {
        CallLater(last.Delay(), &ViewDisplay::ShowNextGroup);
    }
}

void ViewDisplay::End() {
    ColliderEnable(Object(), true);
    // Fetched before finishDelegate runs, because a listener may destroy the panel; the check
    // below then leaves the rest alone.
    const Ref<SceneObject> panel = Object();
    finishDelegate();
    if (!panel) return;
    for (const Ref<ParticleSystem>& system : panel->GetAllInChildren<ParticleSystem>()) system->Play();
    CurrentActionEnd();
}

void ViewDisplay::RunHide() {
    if (!isShowing()) return CurrentActionEnd();
    StopParticles();
    // The cast comes before the subtraction, so an empty list gives -1 and the hide ends at once.
    currentIndex = static_cast<int>(viewItems.size()) - 1;
    HideNextGroup();
}

void ViewDisplay::HideNextGroup() {
    const ViewItem* group = TakeGroup(-1);
    if (!group) return HideEnd();

    Tween last;
    float place = 0;
    for (auto item = group->itemInfos.rbegin(); item != group->itemInfos.rend(); ++item) {
        last = PlayAnimation(*item, group->outAnim, delayTimeCoefficient * place++);
    }
    if (last) {
        last.OnComplete({this, &ViewDisplay::HideNextGroup});
    } else {
        Log::Info(Format("{} :{}", kNoTween, group->itemInfos.front().go->name));
        // Without a tween no completion will come, so the next group is taken directly. The index
        // has already moved, which bounds the recursion.
        HideNextGroup();
    }
}

void ViewDisplay::HideEnd() {
    SetVisible(false);
    ColliderEnable(Object(), false);
    finishDelegate();
    CurrentActionEnd();
}

void ViewDisplay::HideImmediately() {
    SetVisible(false);
    // The groups go to 0 as well, so that the next show, which makes the whole panel visible
    // first, still reveals each group only at its turn.
    for (const ViewItem& group : viewItems) group.SetAlpha(0);
    ColliderEnable(Object(), false);
    StopParticles();
}

void ViewDisplay::StopParticles() {
    for (const Ref<ParticleSystem>& system : Object()->GetAllInChildren<ParticleSystem>()) system->Stop();
}

}  // namespace shop
