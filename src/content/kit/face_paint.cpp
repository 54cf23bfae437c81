/*
 * Sets up face painting: `MakePaintable` turns a picture into a surface that is painted into view,
 * and `AddFaceBrush` builds the brush whose `FollowMouse` stroke does the rubbing, with a stream
 * of sparkles as its drag effect.
 */
#include "content/kit/face_paint.h"

#include "content/kit/emitters.h"
#include "interaction/paint/image_change.h"
#include "interaction/steps/follow_mouse.h"
#include "ui/pointer_relays.h"

namespace shop::content {

// The node must already have its picture and its final size, since both are read once, here.
void MakePaintable(Node node) {
    const Ref<ImageChange> painting = node.Add<ImageChange>();
    painting->originTexture = node.Get<Image>()->picture;
    painting->width = static_cast<int>(node->Size().x);
    painting->height = static_cast<int>(node->Size().y);
    painting->drawRange = 44;
    painting->completionStandard = 0.8f;
    painting->FindCheckPoints();
    // The touch area is larger than the picture by the brush's range on every side: 400 by 300
    // becomes 488 by 388.
    node.Add<BoxCollider>()->size = node->Size() + Vec2(2 * painting->drawRange);
    node.Add<TriggerActivation>();
}

Node AddFaceBrush(Node rest, std::initializer_list<Node> handles) {
    const Node brush = rest.Art("Brush", "shopkeeper/paint_brush").Pivot(0.09f, 0.91f).Touchable();
    brush.Add<Canvas>();
    brush.Add<UIInteractiveManager>()->ShakeWhenDisable2 = false;
    const Ref<FollowMouse> stroke = brush.Child("Stroke").Add<FollowMouse>();
    stroke->followStartType = FollowStartType::ClickStart;
    stroke->NotCancel = stroke->positionResetWhenUntouch = stroke->isTriggerCheck = true;
    stroke->checkDistance = 6;
    stroke->triggerSound = "rub";
    stroke->triggerEffectCreateInterval = 0.35f;
    stroke->dragEffect = AddStream(brush, Particles::Sparkle, {-58, 58})->Object();
    // Every handle reports to the one stroke on the brush, so a press on a handle starts the same
    // drag as a press on the brush.
    for (const Node& handle : handles)
        handle.Add<PointerDown>()->trigger.Bind({stroke, &FollowMouse::OnPointerDown});
    return brush;
}

}  // namespace shop::content
