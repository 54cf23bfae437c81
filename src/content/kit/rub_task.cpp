/*
 * Sets up a task in which a tool is dragged over dirt until something clean takes its place. The
 * rubbing step watches the tool against the dirt's trigger area and sends a message to the
 * control, which is given the dirt to hide and the clean layer to show. The returned RubTask
 * carries the nodes, so the caller can add the clean picture or keep a faint copy of the dirt in
 * view.
 */
#include "content/kit/rub_task.h"

#include "interaction/hints/guide.h"
#include "interaction/steps/follow_mouse.h"

namespace shop::content {
namespace {

/// A rub just beside the dirt counts too.
constexpr Vec2 kAreaMargin{40};
constexpr float kEffectInterval = 0.3f;
/// How much of the dirt shows while the last of it is being rubbed away.
constexpr float kDirtLeft = 0.5f;

/// From left to right, high and low in turn.
void Strew(Node area, const std::vector<std::string_view>& pictures) {
    const auto count = static_cast<float>(pictures.size());
    float index = 0;
    float side = pictures.size() > 1 ? 1 : 0;
    for (const std::string_view picture : pictures) {
        // Each picture gets the middle of an equal share of the width. Two land at -0.25 and 0.25
        // of it, the first 0.2 of the height up and the second as far down. A single one is
        // centred, and an empty list adds nothing.
        area.Art("Stain", picture).At(area->Size() * Vec2{(++index - 0.5f) / count - 0.5f, 0.2f * side});
        side = -side;
    }
}

Node RubEffect(std::string_view picture) {
    const Node effect = Node::Template("RubEffect");
    effect.Add<ParticleSystem>()->style = {.pictures = {Picture::Named(picture)},
                                           .burst = 7,
                                           .area = {90, 40},
                                           .life = {0.5f, 0.9f},
                                           .direction = {10, 170},
                                           .speed = {90, 220},
                                           .size = {22, 46},
                                           .drag = 2};
    return effect;
}

void AddRubbingStep(const RubTask& task, const RubTaskPlan& plan) {
    // Reads the tool, the dirt and the control from the task, so it has to be called once those
    // are set.
    const Ref<FollowMouse> rub = task.tool.Child("Rub").Add<FollowMouse>();
    rub->followStartType = FollowStartType::ClickStart;
    rub->NotCancel = true;
    rub->positionResetWhenUntouch = true;
    rub->isTriggerCheck = true;
    rub->targetPosGO = task.dirt;
    rub->targetTriggers = {task.dirt};
    rub->triggerDurationTime = plan.seconds;
    // The method is named by a string, so the compiler will not notice if it is renamed.
    rub->InTriggerMessage = MyMessage(task.control->Object(), "FloatValueAdd");
    rub->triggerSound = plan.tool.sound;
    rub->isEffectTop = true;
    rub->triggerEffectPrefab = RubEffect(plan.tool.particle);
    rub->triggerEffectCreateInterval = kEffectInterval;
    rub->triggerEffectLife = 1;
}

}  // namespace

RubTask AddRubTask(Node parent, std::string name, const RubTaskPlan& plan) {
    RubTask task;
    task.root = parent.Layer(std::move(name));
    // Starts out invisible at alpha 0, and lies behind the dirt because it is added first.
    task.clean = task.root.Child("Clean").At(plan.areaAt).Sized(plan.areaSize).Faded(0);
    task.dirt = task.root.Child("Dirt").At(plan.areaAt).Sized(plan.areaSize);
    // The margin counts on both sides, so an area of 300 by 200 gets a collider of 380 by 280.
    task.dirt.Add<BoxCollider>()->size = plan.areaSize + 2.0f * kAreaMargin;
    task.dirt.Add<TriggerActivation>();
    Strew(task.dirt, plan.dirt);

    // It fades rather than shrinks, because the tool is still under the finger as it leaves.
    const Node holder = task.root.Child("Holder").At(plan.toolAt);
    holder.Add<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    holder.Art("Glow", "ui/glow").Tinted(palette::kCream);
    // The pivot moves to the working end, so the tool's position is the point that rubs and not
    // the middle of its picture.
    task.tool = holder.Art("Tool", plan.tool.picture)
                    .Pivot(plan.tool.workingEnd.x, plan.tool.workingEnd.y)
                    .Touchable();
    task.tool.Add<Canvas>();
    const Ref<UIInteractiveManager> steps = task.tool.Add<UIInteractiveManager>();
    steps->AutoPlayFirst = false;
    steps->ShakeWhenDisable2 = false;

    task.control = holder.Add<DragWithFloatValue2>();
    task.control->UI = task.tool;
    task.control->DragItem = task.tool;
    task.control->triggerActivation = task.dirt;
    task.control->displayItems = {task.clean};
    // The area goes with the dirt, so that a child who rubs on cannot end the task again.
    task.control->hideItems = {task.dirt};
    // The first progress shows that the child has understood, so the guide ends.
    task.control->valueChangeEvent.Bind({holder, [](float) { Guide::Instance()->End(); }});
    holder.Add<DragFloatGuide>();

    AddRubbingStep(task, plan);
    return task;
}

Node AddDirtLeft(Node dirt) {
    const Node left = Node(dirt->Parent()).Child("DirtLeft").Faded(kDirtLeft);
    // The copy takes over the dirt's placement and its pictures, but not its collider or trigger,
    // so it plays no part in the rubbing.
    left->rect = dirt->rect;
    left->SetAnchoredPosition3D(dirt->AnchoredPosition3D());
    left->SetLocalScale(dirt->LocalScale());
    left->SetLocalAngles(dirt->LocalAngles());
    // Child adds the copy in front of its siblings, so it is moved to the dirt's place in the
    // order.
    left->SetSiblingIndex(dirt->SiblingIndex());
    // Each copied piece is given the name of its original again.
    for (const Ref<SceneObject>& piece : dirt->Children()) piece->Copy(left)->name = piece->name;
    return left;
}

void KeepDirtInSight(const RubTask& task) {
    // Copies the stains that exist now, so call this after any more have been added to the dirt.
    const Node left = AddDirtLeft(task.dirt);
    task.control->valueChangeEvent.Bind({left, [left](float rubbed) {
                                             // The faint copy stays until the value reaches 1, and
                                             // then goes at once.
                                             if (rubbed >= 1) left->SetActive(false);
                                         }});
}

}  // namespace shop::content
