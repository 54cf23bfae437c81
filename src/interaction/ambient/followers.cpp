/*
 * Keeps objects in step with others frame by frame: a trail of fading pictures, a line between two
 * ends, and a follower that glides or sticks. Trail pictures go round between two lists, from
 * fading to free and back, so new ones are made only when none is free.
 */
#include "interaction/ambient/followers.h"

#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kRestAfterJump = 0.1f;

}  // namespace

void MySpriteTail::OnFrame() {
    const Vec3 position = Object()->Position();
    // Measured from where the last copy was left by this method, not from the last frame, so slow
    // movement adds up until it earns a copy.
    if (!isPlaying || glm::distance(position, lastPos) <= CoordinateConversion::UIDistance2World) return;
    if (!LimitExec::Instance()->IsUsable("CreateTail", interval, this)) return;
    lastPos = position;
    CreateTail();
}

void MySpriteTail::CreateTail() {
    const Ref<SceneObject> tail = TakeImage();
    tail->SetPosition(Object()->Position());
    tail->SetAsFirstSibling();
    tailItemUsingList.push_back(tail);
    MyUGUI::FadeImmediate(tail, 1);
    MyUGUI::Fade(tail, 0, duration).OnComplete({this, [this, tail] {
                                                    // Stop empties the list of fading copies, so a copy
                                                    // no longer found there must not come back as free.
                                                    if (std::erase(tailItemUsingList, tail) > 0)
                                                        tailItemList.push_back(tail);
                                                }});
}

Ref<SceneObject> MySpriteTail::TakeImage() {
    if (!tailItemList.empty()) {
        const Ref<SceneObject> free = tailItemList.front();
        tailItemList.erase(tailItemList.begin());
        return free;
    }
    if (!tailParent) tailParent = Object()->Parent()->Parent();
    // Created beside the object, so that the size and local scale copied from it mean the same
    // there; only then is it moved to tailParent.
    const Ref<SceneObject> tail = SceneObject::Create("Tail", Object()->Parent());
    const Ref<Image> image = tail->Add<Image>();
    image->picture = Object()->Get<Image>()->picture;
    image->catchesTouches = false;
    tail->SetSize(Object()->Size());
    tail->SetLocalScale(Object()->LocalScale());
    tail->SetParent(tailParent);
    return tail;
}

void MySpriteTail::Stop() {
    isPlaying = false;
    ArrayTools::DestoryAllItems(std::exchange(tailItemList, {}));
    ArrayTools::DestoryAllItems(std::exchange(tailItemUsingList, {}));
}

void MyLine::OnFrame() {
    line->points = {Vec3{Vec2{tran1->Position()}, 0}, Vec3{Vec2{tran2->Position()}, 0}};
}

void SWSimpleCameraFollow::OnLateFrame() {
    if (!target || !isPlaying) return;
    if (!animMove) {
        Object()->SetPosition(Goal());
        return;
    }
    tweener.Stop();
    // The distance serves as the duration: a target 3 units away gets a 3-second tween, replaced
    // in the next late frame by one from the new position.
    tweener = Tweens::Move(Object(), Goal(), glm::distance(Object()->Position(), Goal()));
}

void SWSimpleCameraFollow::ChangeTarget(Ref<SceneObject> targetNew) {
    isPlaying = false;
    tweener.Stop();
    target = targetNew;
    if (target) Object()->SetPosition(Goal());
    // Following rests until this runs, so the jump is not mixed with a glide. A null target is
    // allowed and leaves the object where it is.
    MyPennock::Run(kRestAfterJump, {this, [this] { isPlaying = true; }});
}

}  // namespace shop
