/*
 * Plays three tasks in a row on one canvas: water the blossoms, pick the apples that ripen into a
 * basket, then pack them from the basket into a box. Each task has a layer and a hand of its own,
 * and HandOver fades one layer out and the next one in when a task reports that it is done. The
 * tasks share the apples, which AddWatering creates and AddPicking collects, and the basket, which
 * picking fills and packing draws from. AddWatering must therefore run before AddPicking.
 */
#include "content/scenes/orchard/orchard_scene.h"

#include <array>

#include "content/kit/controls.h"
#include "content/kit/customer_figure.h"
#include "content/kit/emitters.h"
#include "content/kit/feedback.h"
#include "content/kit/game_frame.h"
#include "content/kit/room.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/carrying/counted_carry.h"
#include "interaction/carrying/finish_checks.h"
#include "interaction/carrying/hand_steps.h"
#include "interaction/steps/click_one_time.h"
#include "interaction/steps/simple_steps.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"
#include "ui/pointer_relays.h"

namespace shop::content {

/// Lets the scene say how a tool or a blossom answers a hand step.
class AnimRelay : public Extends<AnimRelay> {
public:
    Callback play;
    Callback stop;

    void AnimPlay() { play(); }
    void AnimStop() { stop(); }

    // Makes the methods reachable by their names. The end of the watering sends "AnimPlay" as
    // text, so a method renamed here has to be renamed there too.
    CALLABLE_BY_NAME(AnimPlay, AnimStop)
};

namespace {

constexpr char kApple[] = "goods/苹果";
constexpr float kHorizon = -110;
// Shared by each task's hand and by the start buttons, so that a press on the stump lands where
// the tool lies.
constexpr Vec2 kToolRest{515, -125};
constexpr Vec2 kBasket{-50, -185};
constexpr float kChangeTime = 0.4f;
// Each branch holds a blossom and an apple at the same place and index. The hints point at index
// 3, so there must be at least four.
constexpr std::array<Vec2, 5> kBranches{{{-430, 185}, {-270, 190}, {-510, 50}, {-350, 35}, {-190, 55}}};
// Its size is also the capacity of the basket and the box. Five places match the five branches; if
// one list grows, the other must grow with it. Later places are drawn in front of earlier ones.
constexpr std::array<Vec2, 5> kHeap{{{-62, 22}, {62, 22}, {-32, 52}, {32, 52}, {0, 16}}};

void AddMeadow(Node canvas) {
    const Node meadow = AddRoom(canvas, {.wall = Wall::Plain,
                                         .wallColor = paint::kIce,
                                         .wainscotHeight = 0,
                                         .floor = Floor::Carpet,
                                         .floorColor = Color::Hex(0xc9eaa5),
                                         .floorLine = kHorizon});
    // AddRoom brings a skirting along, which would look out of place in a meadow.
    meadow->Find("Skirting")->SetActive(false);
    for (const char* part : {"title/sun_rays", "title/sun"}) meadow.Art("Sun", part).At(520, 255);
    for (const Vec2& at : {Vec2{60, 240}, {330, 150}, {-740, 230}, {760, 120}}) {
        meadow.Art("Cloud", "title/cloud").At(at);
    }
    for (const char* picture : {"title/hills", "title/fence"}) {
        const Node row = meadow.Art("Distance", picture).Pivot(0.5f, 0).At(0, kHorizon);
        // The height is read back from the picture and kept, and only the width grows, filled with
        // repeats.
        row.Sized(2560, row->Size().y).Get<Image>()->tiled = true;
    }
    for (const float x : {-740.0f, 370.0f, 740.0f}) {
        meadow.Art("FarTree", "title/tree").At(x, -10).Scaled(0.85f);
    }
    meadow.Art("Bush", "title/bush").At(-570, -115);
    for (const Vec2& at :
         {Vec2{-560, -260}, {-220, -325}, {100, -330}, {410, -310}, {-730, -200}, {720, -270}}) {
        meadow.Art("Flowers", "orchard/flowers").At(at);
    }
    AddAnimal(meadow, "bear", "empty").At(95, -12).Scaled(0.75f);
    meadow.Art("Tree", "orchard/tree").At(-350, 5);
    meadow.Art("Stump", "orchard/stump").At(kToolRest + Vec2{0, -100});
}

/// An object that a probe can find anywhere within `size`.
Node Area(Node parent, std::string name, Vec2 size) {
    return parent.Child(std::move(name)).Tinted(kClear).Sized(size);
}

/// The back of an open container, and the apples that show as it fills.
Ref<ItemInventory> AddContainer(Node parent, std::string name, Vec2 at, std::string_view back) {
    // The front is left to the caller, because it must be added after the apples, and in the
    // basket also after the mouth, to cover them.
    const Node container = Area(parent, std::move(name), {250, 260}).At(at);
    container.Art("Back", back);
    const Ref<ItemInventory> inventory = container.Add<ItemInventory>();
    inventory->itemCountMax = kHeap.size();
    for (const Vec2& place : kHeap) {
        inventory->displayArray.push_back(container.Art("Packed", kApple).At(place).Scaled(0.85f));
    }
    return inventory;
}

/// Returns the hand of a new task, resting on the stump.
Node AddHand(Node task) {
    // As with the other tools, the resting place belongs to the parent and the hand's local zero
    // is its home.
    return task.Child("Rest").At(kToolRest).Child("Hand");
}

/// A press on the stump sets the hand's `Step` going, for as long as the finger is down.
template <class Step>
Ref<Step> StartFromStump(Ref<HandTask> task, Node hand, Node hintTarget) {
    const Ref<UIInteractiveManager> steps = hand.Add<UIInteractiveManager>();
    // Without this the step would begin by itself instead of waiting for the press on the stump.
    steps->AutoPlayFirst = steps->ShakeWhenDisable2 = false;
    hand.Child("Sound").Add<UIItemSound>()->soundName = "pop";
    const Ref<Step> step = hand.Child("Step").Add<Step>();
    step->followStartType = FollowStartType::ClickStart;
    step->Hand = hand;

    const Node button = Node(task->Object()).Child("StartBtn").At(kToolRest).Sized(220, 220).Touchable();
    // Moves the button behind everything else in the task, so the hand that rests on the same spot
    // is drawn over it.
    button->SetAsFirstSibling();
    AddRipples(button);
    button.Add<UIInteractiveManager>()->ShakeWhenDisable2 = false;
    const Ref<ClickOneTime> press = button.Child("Press").Add<ClickOneTime>();
    // Reacts as the finger goes down, as the same touch then drags the hand. With oneTimeFinish
    // off, the stump answers again after a release, so the player can go back for another try.
    press->IsPointerDown = true;
    press->oneTimeFinish = false;
    press->isActivationManager = true;
    press->manager = steps;
    press->clickEvent = MyMessage(hand);
    // The hint shows a drag from the stump to the target: the fourth blossom when watering, the
    // fourth apple when picking.
    press->guideInfo = {.guideType = GuideType::Drag, .dragItemTran = button, .dragTargetTran = hintTarget};
    task->StartBtn = button;
    task->Hand = hand;
    return step;
}

Ref<ItemCarryHand2> DressInGlove(Node hand) {
    const Ref<ItemCarryHand2> looks = hand.Add<ItemCarryHand2>();
    // Parent steps back from the picture to the "Empty" node, so whatever is added there, such as
    // the ripples in AddPacking, shows and hides together with the open glove.
    looks->cancelDisplay = hand.Child("Empty").Art("Open", "orchard/glove")->Parent();
    looks->touchDisplay = hand.Art("Closed", "orchard/glove_closed").At(0, -30);
    return looks;
}

/// Each blossom that is watered becomes one of `apples`.
Ref<ItemDrag2Trigger> AddWatering(Node canvas, Node apples) {
    const Node root = canvas.Layer("Watering");
    const Ref<ItemDrag2Trigger> task = root.Add<ItemDrag2Trigger>();
    const Node blossoms = root.Child("Blossoms");
    task->GoodsParent = blossoms;
    for (const Vec2& branch : kBranches) {
        // The apple's area is there from the start, but it is the fruit inside it that the
        // ripening display brings out. Apples go under the shared node rather than this layer, so
        // they stay when the watering layer fades away.
        const Node apple = Area(apples, "Apple", Vec2{140}).At(branch);
        const Ref<ViewItemDisplay> ripening = apple.Art("Fruit", kApple).Add<ViewItemDisplay>();
        const Node blossom = Area(blossoms, "Blossom", Vec2{150}).At(branch);
        blossom.Art("Petals", "orchard/blossom");
        // Runs when the step plays this blossom: the petals fade in 0.4 s while the fruit appears
        // in the same place.
        blossom.Add<AnimRelay>()->play = {blossom, [blossom, ripening] {
                                              MyUGUI::Fade(blossom, 0, kChangeTime);
                                              ripening->Show();
                                          }};
        task->GoodsArray.push_back(blossom);
    }

    const Node hand = AddHand(root);
    const Node can = hand.Art("Can", "orchard/watering_can");
    // The drops hang from the can and so tilt along with it.
    const Ref<ParticleSystem> drops = AddPuff(can, Particles::WaterDrops, {-90, 35});
    drops->style.direction = {160, 230};
    hand.Add<AnimRelay>()->play = {can, [can, drops] {
                                       Tweens::PunchRotation(can, {0, 0, 35}, kChangeTime, 2, 0);
                                       drops->Play();
                                       MyPlaySound::Play("water", 0);
                                   }};
    const auto step = StartFromStump<ItemTrigger>(task, hand, blossoms->Child(3));
    // Both lists come from GoodsArray, so the loop over the branches has to be finished by now.
    step->myTriggerCheck.targetTriggers = step->goodsList = task->GoodsArray;
    step->animTime = kChangeTime;
    step->autoCloseToTrigger = true;
    // Holds the can up and to the right of the blossom. The drops then start at (130 - 90, 50 +
    // 35) = (40, 85) from the blossom's centre and fall to the left, onto it.
    step->triggerPosOffset = {130, 50, 0};
    // Sent by name to the root, where the task component sits.
    step->finishCheckMsg = MyMessage(root, "FinishCheck");
    return task;
}

/// The glow in the basket's mouth, which takes the apples.
Ref<ItemEntersInventory> AddMouth(Ref<ItemInventory> basket) {
    const Node mouth = Area(basket->Object(), "Mouth", {280, 280}).At(0, 30);
    mouth.Art("Glow", "ui/glow").Tinted(palette::kButter);
    const Ref<ViewItemDisplay> panel = mouth.Add<ViewItemDisplay>();
    panel->displayAnimType = DisplayAnimType::FadeFast;
    panel->SoundDelayTime = -1;
    const Ref<ItemEntersInventory> entrance = mouth.Add<ItemEntersInventory>();
    // The apple goes from the entrance at 70 down to the inner point at -10, so it seems to drop
    // in from above.
    entrance->Entranc = mouth.Child("Entrance").At(0, 70);
    entrance->Inner = mouth.Child("Inner").At(0, -10);
    entrance->soundName = "食物掉落";
    // The basket counts an apple only once its entry is over, not when the hand lets go.
    entrance->finishEvent.Bind({basket, &ItemInventory::AddItem});
    return entrance;
}

Ref<ItemDrag2Inventory> AddPicking(Node canvas, Node apples, Node mouth) {
    // Transparent as well as inactive, because HandOver switches the layer on first and then fades
    // it in from nothing.
    const Node root = canvas.Layer("Picking").Faded(0).Inactive();
    const Ref<ItemDrag2Inventory> task = root.Add<ItemDrag2Inventory>();
    task->GoodsParent = apples;
    task->Inventory = mouth;

    const Node hand = AddHand(root);
    const Node grip = hand.Child("Grip").At(0, 20);
    const Ref<ItemCarryHand2> glove = DressInGlove(hand);
    const Ref<AnimRelay> relay = hand.Add<AnimRelay>();
    // To play closes the glove and to stop opens it again.
    relay->play = {glove, &ItemCarryHand2::ShowItem};
    relay->stop = {glove, &ItemCarryHand2::HideItem};
    const auto step = StartFromStump<ItemCarry>(task, hand, apples->Child(3));
    step->HandContent = grip;
    step->InventoryGO = mouth;
    // Takes the apples as they are now, which is why they must have been made before this call.
    step->myTriggerCheck.targetTriggers = apples->Children();
    step->myTriggerCheck2.targetTriggers = {mouth};
    hand.Child("Open").Add<SendMessageOneTime>()->myMessage = MyMessage(hand, "HideItem");
    return task;
}

Ref<ItemDrag2InventoryType2> AddPacking(Node canvas, Node basket, Node box) {
    const Node root = canvas.Layer("Packing").Faded(0).Inactive();
    // Here the hand itself takes the touch, so there is no start button on the stump.
    const Node hand = AddHand(root).Sized(220, 220).Touchable();
    hand.Add<PointerDown>()->trigger.Bind({hand, [] { MyPlaySound::Play("pop", 0); }});
    const Ref<ItemCarryHand2> glove = DressInGlove(hand);
    // Behind the open glove, so the ripples invite a touch only while nothing is held.
    AddRipples(glove->cancelDisplay)->SetAsFirstSibling();
    Node(glove->touchDisplay).Art("Held", kApple).At(0, 60);

    const Ref<ItemDrag2InventoryType2> task = root.Add<ItemDrag2InventoryType2>();
    task->StartInvs = {basket};
    task->EndInvs = {box};
    task->Hand = hand;
    // Needs both inventories and the hand, so it follows them. The ItemCarry2 used on the next
    // line isn't added in this function, so it can be fetched only after this call.
    task->EditorInit();
    hand.Get<ItemCarry2>()->pickDownSound = "食物掉落";
    return task;
}

/// Puts one task's tool away and brings out the next.
Callback HandOver(Node from, Node to) {
    return {to, [from, to] {
                // The next layer becomes active at once but waits 0.4 s for the old one to fade,
                // then takes 0.4 s itself, so the change is complete after 0.8 s.
                MyUGUI::FadeWithRay(from, 0, kChangeTime);
                to->SetActive(true);
                MyUGUI::Fade(to, 1, kChangeTime).SetDelay(kChangeTime);
            }};
}

void BuildOrchardScene() {
    const Node canvas = Node::RootCanvas();
    AddMeadow(canvas);
    const Ref<ItemInventory> basket = AddContainer(canvas, "AppleBasket", kBasket, "props/basket_back");
    // Added between the back and the front of the basket, so the glow and the falling apples seem
    // to be inside it.
    const Node mouth = AddMouth(basket)->Object();
    Node(basket->Object()).Art("Front", "props/basket_front");
    const Node box = AddContainer(canvas, "Box", {260, -185}, "props/box_back")->Object();
    box.Art("Front", "props/box_front");

    const Node apples = canvas.Child("Apples");
    const auto watering = AddWatering(canvas, apples);
    const auto picking = AddPicking(canvas, apples, mouth);
    const auto packing = AddPacking(canvas, basket->Object(), box);
    // Watering reports its end through a message to an object, not a bindable event, so this relay
    // turns the message into the handover. Picking has a finEvent and is bound directly.
    const Ref<AnimRelay> watered = canvas.Child("Watered").Add<AnimRelay>();
    watered->play = HandOver(watering->Object(), picking->Object());
    watering->finMsg = MyMessage(watered->Object(), "AnimPlay");
    picking->finEvent.Bind(HandOver(picking->Object(), packing->Object()));

    AddProgressBar(canvas);
    packing->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas), 1));
}

}  // namespace

void AddOrchardScene(Catalog& catalog) {
    catalog.scenes.push_back({"Orchard", BuildOrchardScene});
}

}  // namespace shop::content
