/*
 * Lets the finger pick an item up, carry it and drop it or send it home. A press runs DragStart,
 * OnFrame then follows the finger, and a release goes to BackHome or DragEnd. Targets live in an
 * ItemActionTrigger found through the item's object; ActionStart and ContinueCtrl bracket an
 * action, during which neither presses nor frames move the item. isPickUp, isInAction and
 * isBackHomeAniming carry the state between these calls. RememberHome records the parent, sibling
 * index and local position that the way back relies on.
 */
#include "interaction/drag/drag_item.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/drag/drop_animation.h"
#include "interaction/effects/reward_stars.h"
#include "interaction/hints/guide.h"
#include "ui/my_ugui.h"
#include "ui/panels/wait_view.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr int kMarkStars = 3;
constexpr float kStarFlightTime = 2;

// One flag shared by the items; those with oneTimeOneDrag ignore a press while it is set.
struct SharedDrag {
    bool underWay = false;
};

Vec2 HalfSize(Ref<SceneObject> object) {
    // The absolute value keeps a mirrored object positive: 200 by 100 at scale (-1, 1) gives (100,
    // 50).
    return object->Size() * glm::abs(Vec2{object->LocalScale()}) * 0.5f;
}

}  // namespace

bool& DragItem::oneItemDraging() {
    return RunState<SharedDrag>().underWay;
}

// A copy of an item in mid-drag starts at rest: nothing would ever end a drag or return that it inherited.
void DragItem::OnCreate() {
    if (isPickUp) {
        SetTouchable(true);
        SetInnerCanvasesApart(true);
    }
    isPickUp = isInAction = isBackHomeAniming = false;
}

void DragItem::OnStart() {
    if (UseMark()) {
        if (!mark) mark = Object()->Find("Mark");
        if (mark) MyUGUI::FadeImmediate(mark, 0);
    }
    RememberHome();
    if (UIIcon && DragImage) MyUGUI::FadeWithRay(DragImage, 0, 0);
    ShowCarriedLook(false);
    if (AutoPlay) {
        Play();
    } else {
        // An item that isn't active listens as well, so that DragStart can refuse the press with a
        // shake and an event.
        ListenForPresses();
    }
    if (ChangeTopCanvasWhenDrag) Object()->GetOrAdd<Canvas>()->sortingOrder = MyUGUI::kTopOrder;
    SetInFront(false);
}

void DragItem::OnFrame() {
    // Runs before the early return, so idle items clear the shared flag too.
    if (!Input::PointerHeld()) oneItemDraging() = false;
    if (!isPickUp || isInAction) return;

    if (!isActive) {
        // Its game finished it in the child's hand, and it must not be left hanging there.
        BackHomeSetting(backHomeTime);
    } else if (Input::PointerHeld()) {
        FollowFinger();
    } else if (AutoBackWhenCancel) {
        BackHome();
    } else {
        DragEnd();
    }
}

void DragItem::Play() {
    isActive = true;
    // Clears every listener on this event, including those of other components, which must
    // therefore subscribe after Play.
    Presses().RemoveAll();
    ListenForPresses();
}

void DragItem::PlayNext() {
    if (playForever) return;
    // The flags are set before the message and event go out, so receivers already see a finished
    // item.
    isActive = false;
    isFinish = true;
    finMsg.SendMessage();
    finEvent.Raise();
}

void DragItem::DragStart() {
    if (!isActive) {
        RefusePress();
        return;
    }
    // A press during a target's animation would cut it short, and could start a second one.
    if (isInAction || (oneTimeOneDrag && oneItemDraging())) return;

    if (!dragStartSound.empty()) MyPlaySound::Play(dragStartSound, 0);
    oneItemDraging() = true;
    StopTweensInPlace();
    ShowCarriedLook(true);
    // ContinueCtrl makes a carried item touchable again, so a press can arrive with isPickUp
    // already set. The sibling index then belongs to the root and must not replace the one
    // remembered from home.
    const bool wasAtRest = !std::exchange(isPickUp, true);
    ChildActionStartEvent.Raise();
    SetTouchable(false);

    const Ref<SceneObject> item = Object();
    if (ChangeTopCanvasWhenDrag) {
        if (wasAtRest) lastSiblingIndex = item->SiblingIndex();
        MoveToRoot();
        SetInnerCanvasesApart(false);
        SetInFront(true);
    }
    if (HideUIWhenDrag) UIView::Hide();

    // Measured after MoveToRoot, because the offset is in the current parent's units. With the
    // item at (100, 50) and the finger at (90, 45) it is (10, 5), and FollowFinger keeps that gap.
    const Vec3 finger = CoordinateConversion::Screen2World(Input::PointerPosition());
    const Vec3 grabbedAt = item->Parent() ? item->Parent()->WorldToLocal(finger) : finger;
    touchOffsetPos = {Vec2{item->LocalPosition() - grabbedAt}, 0};
}

void DragItem::RefusePress() {
    if (ShakeWhenDisable) {
        MyUGUI::PunchRotation(UIIcon ? UIIcon : Object());
        MyPlaySound::PlayDef(SoundName::Error, 0);
    }
    disableEvent.Raise();
}

// A wiggle or bounce stopped half way would leave the item tilted or swollen for good.
void DragItem::StopTweensInPlace() {
    const Vec3 place = Object()->AnchoredPosition3D();
    Tween::StopAll(Object(), StopAt::End);
    Object()->SetAnchoredPosition3D(place);
}

void DragItem::FollowFinger() {
    Vec2 point = CoordinateConversion::Screen2World(Input::PointerPosition());
    if (leftTopPos && rightBottomPos) {
        const Vec2 leftTop = leftTopPos->Position();
        const Vec2 rightBottom = rightBottomPos->Position();
        // Clamps the finger's point, not the item; touchOffsetPos is added afterwards. The y axis
        // grows upwards, so the lower y bound comes from the bottom corner.
        point = glm::clamp(point, Vec2{leftTop.x, rightBottom.y}, Vec2{rightBottom.x, leftTop.y});
    }
    const Ref<SceneObject> item = Object();
    item->SetPosition({point, 0});
    const Vec3 underFinger{Vec2{item->LocalPosition()}, 0};
    item->SetLocalPosition(autoCloseMousePos ? underFinger : underFinger + touchOffsetPos);
}

void DragItem::DragEnd() {
    if (HideUIWhenDrag) UIView::Show();
    // The parent comes first: the sibling index set below counts among that parent's children.
    if (oldParent) Object()->SetParent(oldParent);
    if (ChangeTopCanvasWhenDrag) {
        SetInnerCanvasesApart(true);
        SetInFront(false);
        Object()->SetSiblingIndex(lastSiblingIndex);
    }
    SetTouchable(true);
    isInAction = isPickUp = false;
    ChildActionStopEvent.Raise();
}

void DragItem::BackHome() {
    BackHomeSetting(backHomeTime);
    // Play on a finished item makes it active again while isFinish stays set, so both flags are
    // needed to tell whether it may finish once more.
    const bool finishedAlready = isFinish && !isActive;
    if (!finishedAlready && Trigger() && targetTrans().empty()) PlayNext();
}

void DragItem::BackHomeSetting(float duration) {
    // The item can't be grabbed in flight. isBackHomeAniming goes up before DragEnd raises its
    // event, so a listener that calls Play doesn't add the press handler back early.
    Presses().Remove({this, &DragItem::DragStart});
    isBackHomeAniming = true;
    DragEnd();

    flight_.Stop();
    if (duration > 0) {
        flight_ = Tweens::LocalMove(Object(), defPos, duration);
        Tweens::LocalRotate(Object(), Vec3{0}, duration);
    } else {
        Object()->SetLocalPosition(Vec3{0});
        Object()->SetLocalAngles(Vec3{0});
    }
    // A second return during the first must lead to one arrival, timed from the later call.
    CancelTimedCalls(&DragItem::ArriveHome);
    CallLater(duration, &DragItem::ArriveHome);
}

void DragItem::ArriveHome() {
    // Has to be cleared first, since ListenForPresses adds nothing while it is set.
    isBackHomeAniming = false;
    ListenForPresses();
    ShowCarriedLook(false);
    if (isFinish && MarkWhenFinish) ShowMark();
}

void DragItem::ActionStart() {
    isInAction = true;
    SetInFront(false);
}

void DragItem::ContinueCtrl() {
    isInAction = false;
    SetInFront(false);
    SetTouchable(true);
    // An item that was sent home meanwhile stays there: no release would bring it back from the root.
    if (isPickUp) MoveToRoot();
    const Ref<ItemActionTrigger> trigger = Trigger();
    if (trigger && (isPickUp || trigger->targetTrans.empty())) trigger->ContinueCtrl();
}

void DragItem::ChangeParent(Ref<SceneObject> parentNew) {
    Object()->SetParent(parentNew);
    RememberHome();
}

void DragItem::MoveTo(Ref<SceneObject> target, float duration, bool AlignedCheckPoint) {
    Vec3 goal = target->Position();
    if (const Ref<ItemActionTrigger> trigger = Trigger();
        AlignedCheckPoint && trigger && trigger->checkPoint) {
        goal += 2.0f * Vec3{Vec2{Object()->Position() - trigger->checkPoint->Position()}, 0};
    }
    // flight_ also holds the way home, so a move and a return replace each other instead of both
    // pulling at the item.
    flight_.Stop();
    flight_ = Tweens::Move(Object(), goal, duration);
}

Ref<ItemActionTrigger> DragItem::Trigger() const {
    return Object()->GetInChildren<ItemActionTrigger>();
}

Refs<SceneObject> DragItem::targetTrans() const {
    const Ref<ItemActionTrigger> trigger = Trigger();
    return trigger ? trigger->targetTrans : Refs<SceneObject>{};
}

void DragItem::SetTargetTrans(Refs<SceneObject> targets) {
    if (const Ref<ItemActionTrigger> trigger = Trigger()) trigger->targetTrans = std::move(targets);
}

void DragItem::RemoveTarget(Ref<SceneObject> target) {
    // Null entries are dropped along with the target, so that BackHome can find the list empty and
    // finish the item.
    Refs<SceneObject> kept;
    for (const Ref<SceneObject>& entry : targetTrans()) {
        if (!entry) continue;
        if (entry == target) {
            Log::Info("remove item");
        } else {
            kept.push_back(entry);
        }
    }
    SetTargetTrans(std::move(kept));
}

void DragItem::ShowMark() {
    if (!mark) return;
    MarkDisplayEffect::Instance()->Create(mark->Parent(), kMarkStars);
    RevealMarkLater();
}

void DragItem::ShowMark(Vec3 startPos) {
    if (!mark) return;
    MarkDisplayEffect::Instance()->Create(startPos, mark->Parent(), kMarkStars);
    RevealMarkLater();
}

void DragItem::RevealMarkLater() {
    // The lambda holds its own copy of mark and doesn't use this item.
    MyPennock::Run(kStarFlightTime, {mark, [mark = mark] {
                                         mark->SetActive(true);
                                         MyUGUI::Fade(mark, 1.0f, 0.5f);
                                     }});
}

void DragItem::ShowGuide() {
    const Refs<SceneObject> targets = targetTrans();
    if (!targets.empty()) Guide::instance()->CreateAt(Object()->Position(), targets.front()->Position());
}

void DragItem::ShowGuideLoop() {
    const Refs<SceneObject> targets = targetTrans();
    if (!targets.empty()) Guide::instance()->CreateAtLoop(Object(), targets.front(), GuideKey());
}

void DragItem::HideGuideLoop() {
    Guide::instance()->Cancel(GuideKey());
}

std::string DragItem::GuideKey() const {
    // ShowGuideLoop and HideGuideLoop must build the same key, so the object's name may not change
    // in between.
    return Object()->name + "_DragItemGuide";
}

const Refs<Canvas>& DragItem::changeOrderCanvasList() {
    // The list is kept once found, because after SetInnerCanvasesApart(false) a new search would
    // miss these canvases and they could not be set apart again.
    if (m_changeOrderCanvasList.empty()) {
        for (const Ref<Canvas>& canvas : Object()->GetAllInChildren<Canvas>(Inactive::Include)) {
            if (canvas->Object() != Object() && canvas->overrideSorting)
                m_changeOrderCanvasList.push_back(canvas);
        }
    }
    return m_changeOrderCanvasList;
}

void DragItem::AddAnimReceiver() {
    Object()->GetOrAdd<DragItemAnimReceiver>();
}

void DragItem::AddActionTrigger() {
    if (!Trigger()) SceneObject::Create("ActionTrigger", Object())->Add<ItemActionTrigger>();
}

void DragItem::AddTouchImage() {
    if (!Object()->Get<Image>()) Object()->Add<Image>()->color = kClear;
    Object()->Get<Image>()->catchesTouches = true;
}

void DragItem::ForgiveDropsOn(Ref<SceneObject> target) {
    const Vec2 ofTarget = HalfSize(target);
    const Vec2 ofItem = HalfSize(Object());
    float& radius = Trigger()->distance;
    // The radius only grows: a target of 200 by 100 gives 100 and an item of 80 by 60 gives 30, so
    // a distance of 50 becomes 130 and one of 150 stays. The item must have a trigger.
    radius = glm::max(radius, glm::max(ofTarget.x, ofTarget.y) + glm::min(ofItem.x, ofItem.y));
}

Event<>& DragItem::Presses() const {
    return Object()->GetOrAdd<PointerDown>()->trigger;
}

// Starting, arming and coming home may follow each other in any order, and a press must count once.
void DragItem::ListenForPresses() {
    Presses().Remove({this, &DragItem::DragStart});
    if (!isBackHomeAniming) Presses().Add({this, &DragItem::DragStart});
}

void DragItem::RememberHome() {
    oldParent = Object()->Parent();
    lastSiblingIndex = Object()->SiblingIndex();
    defPos = Object()->LocalPosition();
}

void DragItem::ShowCarriedLook(bool carried) {
    if (!UIIcon || !DragImage) return;
    MyUGUI::FadeImmediate(UIIcon, carried ? 0.0f : 1.0f);
    MyUGUI::FadeImmediate(DragImage, carried ? 1.0f : 0.0f);
    UIIcon->SetActive(!carried);
    DragImage->SetActive(carried);
}

void DragItem::SetTouchable(bool touchable) {
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = touchable;
}

void DragItem::SetInFront(bool inFront) {
    if (ChangeTopCanvasWhenDrag) Object()->GetOrAdd<Canvas>()->overrideSorting = inFront;
}

void DragItem::SetInnerCanvasesApart(bool apart) {
    for (const Ref<Canvas>& canvas : changeOrderCanvasList()) {
        if (canvas) canvas->overrideSorting = apart;
    }
}

void DragItem::MoveToRoot() {
    // An object without a parent is its own root and can't be moved under itself.
    if (Object()->Parent()) Object()->SetParent(Object()->Root());
}

}  // namespace shop
