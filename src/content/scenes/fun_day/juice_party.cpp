/*
 * Tells a small story in steps that each unlock the next: scissors open a present, tongs carry the
 * strawberry to a blender, a button blends it, and bubbles are popped until the victory. Props are
 * built first, by functions that return the handles needed later, and BuildJuiceParty then joins
 * them with callbacks and messages. Steps that are not yet due are kept hidden or not
 * interactable. A butterfly is sent to the next thing to touch by changing its target. Where two
 * movements apply to one prop, they are put on nested nodes so they do not overwrite each other.
 */
#include <iterator>

#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/scenes/fun_day/fun_day_scenes.h"
#include "content/scenes/title/shop_front.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/ambient/followers.h"
#include "interaction/ambient/lively_props.h"
#include "interaction/ambient/scenery.h"
#include "interaction/drag_steps/simple_drags.h"
#include "ui/animation/looping_anims.h"
#include "ui/pointer_relays.h"

namespace shop::content {
namespace {

// The strawberry, the wrapper, the tongs and the end of the hint's path are all placed from this
// point, so they move together.
constexpr Vec2 kPresentAt{-220, -30};
constexpr Vec2 kScissorsAt{0, -92};
constexpr float kBlenderX = 210;
// Listed in the order in which the bubbles appear.
constexpr Vec2 kBubblesAt[] = {{60, 130}, {-200, 70}, {-30, 230}, {-40, 10}};
constexpr float kPinchTime = 0.3f;
constexpr float kCarryTime = 1;
constexpr float kDropTime = 0.4f;
constexpr float kBlendTime = 3;
// Spread evenly over kBlendTime, one every 3 / 14 = 0.21 seconds or so.
constexpr int kShots = 14;

// The animation moves the node itself, so anything else that moves or turns the prop should sit on
// a parent or a child. Returns the same node, to allow further calls.
Node Bobbing(Node node, Vec2 reach) {
    const Ref<UIMoveAnim> bob = node.Add<UIMoveAnim>();
    bob->OffsetX = reach.x;
    bob->OffsetY = reach.y;
    bob->timeMin = 1.2f;
    bob->timeMax = 2;
    return node;
}

Node AddGuest(Node canvas, const std::string& animal, float x) {
    const Node guest = AddAnimal(canvas, animal, "empty").At(x, -135);
    const Ref<CharacterSampleAnim_idle> breath = guest.Add<CharacterSampleAnim_idle>();
    breath->timeMin = 1.5f;
    breath->timeMax = 2;
    return guest;
}

void AddBreezyStreet(Node canvas) {
    AddStreet(canvas);
    for (const Vec2& place : {Vec2{-120, 290}, Vec2{-620, 200}}) {
        const Ref<Cloud2DMoveAnim> drift =
            canvas.Art("Cloud", "title/cloud").At(place).Add<Cloud2DMoveAnim>();
        drift->durationMin = 40;
        drift->durationMax = 60;
    }
    for (const Vec2& place : {Vec2{-570, 120}, Vec2{420, 110}, Vec2{540, 150}}) {
        // The outer node drifts and the leaf inside it turns.
        Bobbing(canvas.Child("Gust").At(place), {40, 20}).Art("Leaf", "effects/leaf").Add<PL_RandomRotate>();
    }
    const Node string = canvas.Child("KiteString");
    const Ref<MyLine> line = string.Add<MyLine>();
    line->line = string.Add<Line>();
    line->line->width = 0.03f;
    line->line->color = palette::kOutline;
    // The string's ends are nodes and not fixed points, because the panda breathes and the kite
    // bobs. The paw is an empty child at the panda's hand.
    line->tran1 = AddGuest(canvas, "panda", -510).Child("Paw").At(78, -30);
    line->tran2 = Bobbing(canvas.Art("Kite", "garden/kite").At(-350, 220).Turned(-20), {30, 16});
    AddGuest(canvas, "cat", 510);
}

/// It flies to whatever is to be touched next.
Ref<SWSimpleCameraFollow> AddButterfly(Node canvas) {
    const Node flight = canvas.Layer("Air").Child("Butterfly").At(-100, 300);
    // The outer node follows the target while the wings hang up and to the left of it, at (-125,
    // 105), so the butterfly does not cover what is to be touched. The bobbing is on the wings,
    // apart from the flight.
    const Node wings = Bobbing(flight.Art("Wings", "garden/butterfly").At(-125, 105), {24, 14});
    const Ref<UIScaleAnim> flap = wings.Add<UIScaleAnim>();
    // Just the width changes, from 0.6 to full, which looks like wings closing. Equal durations
    // keep the beat steady.
    flap->scaleMin = {0.6f, 1, 1};
    flap->scaleMax = Vec3{1};
    flap->durationMin = flap->durationMax = 0.2f;
    return flight.Add<SWSimpleCameraFollow>();
}

Ref<CutOpen> AddPresent(Node canvas) {
    const Node present = canvas.Child("Present").At(kPresentAt);
    const Ref<CutOpen> wrapper = present.Add<CutOpen>();
    // Each half is pinned at its outer lower corner, 112 to either side, so the two open away from
    // the middle. The right one is the same picture mirrored about its corner, so it reaches back
    // towards the centre.
    wrapper->left = present.Art("Left", "garden/wrapper").Pivot(0, 0).At(-112, -95);
    wrapper->right = present.Art("Right", "garden/wrapper").Pivot(0, 0).At(112, -95).Mirrored();
    const Node seam = present.Child("Seam");
    wrapper->triggerActivation = seam.Add<TriggerActivation>();
    // Covers about the whole present, 230 against the 224 between the corners, so the scissors
    // need not meet a thin line.
    seam.Add<BoxCollider>()->size = {230, 260};
    return wrapper;
}

/// They leave a trail, and snip along the present once they reach it.
void AddScissors(Node canvas, Ref<CutOpen> present) {
    const Node holder = canvas.Layer("Trail").Child("Holder").At(kScissorsAt);
    const Node scissors = holder.Art("Scissors", "garden/scissors").Scaled(0.7f).Mirrored().Touchable();
    const Ref<MySpriteTail> trail = scissors.Add<MySpriteTail>();
    trail->duration = 0.25f;
    // The trail is off until the scissors are picked up.
    trail->isPlaying = false;
    scissors.Add<PointerDown>()->trigger.Bind({trail, [=] {
                                                   MyPlaySound::Play("剪子", 0);
                                                   trail->Play();
                                               }});
    const Ref<UIDragFSM> drag = scissors.Add<UIDragFSM>();
    drag->isTriggerWithDraging = drag->ResetPosWhenDragEnd = true;

    const Node hint = canvas.Child("Hint");
    hint.Art("Arrow", "ui/arrow_curved").At(-60, 60).Mirrored();
    // The hand shows the drag that is wanted, from the scissors to the present, in exactly one
    // second each time.
    const Ref<UIMoveAnim2> sweep = AddMovingHand(hint, kScissorsAt, kPresentAt).Get<UIMoveAnim2>();
    sweep->timeMin = sweep->timeMax = 1;

    present->triggerActivation->OnTrigger.Bind(
        {scissors, [=](Vec3, Ref<SceneObject>) {
             hint->SetActive(false);
             // The drag and the touches are turned off before the scissors are moved, otherwise a
             // finger still holding them would pull against the tween.
             drag->SetEnabled(false);
             scissors.Get<Image>()->catchesTouches = false;
             // The scissors and the present have different parents, so points on the present are
             // converted to world space. The cut runs from 70 below its centre to 130 above.
             scissors->SetPosition(present->Object()->LocalToWorld({0, -70, 0}));
             scissors.Turned(-90);
             // Three snips, all starting within the 1.4 seconds of the cut.
             for (const float delay : {0.0f, 0.45f, 0.9f}) MyPlaySound::Play("剪子", delay);
             Tweens::Move(scissors, present->Object()->LocalToWorld({0, 130, 0}), 1.4f)
                 .OnComplete({scissors, [=] {
                                  trail->Stop();
                                  scissors->SetActive(false);
                              }});
         }});
}

/// They come over the strawberry, with a hand that asks for a tap.
Ref<NieZiCtrl> AddTongs(Node canvas) {
    const Node root = canvas.Child("Tongs").At(kPresentAt + Vec2{0, -20});
    MakePopUp(root, DisplayAnimType::Fade);
    // One broad area to tap, so that the player need not hit the thin arms.
    root.Child("Reach").At(0, 50).Sized(200, 260).Touchable();
    const Ref<NieZiCtrl> tongs = root.Add<NieZiCtrl>();
    // Both arms share one picture, pivot and place, with the right one mirrored. The equal and
    // opposite angles below keep the pair symmetrical.
    tongs->n0 = root.Art("Left", "garden/tong").Pivot(0.85f, 0.94f).At(0, 170).Scaled(1.2f);
    tongs->n1 = root.Art("Right", "garden/tong").Pivot(0.85f, 0.94f).At(0, 170).Scaled(1.2f).Mirrored();
    tongs->n0Angle = {0, 0, 5};
    tongs->n1Angle = {0, 0, -5};
    return tongs;
}

// The handles that Blend and the scene need after the blender is built. It is cheap to copy into
// callbacks, which hold it by value.
struct Blender {
    Ref<BlenderAnim> anim;
    Ref<UIRotate> whirl;
    Ref<Image> juice;
    Node button;
};

Blender AddBlender(Node canvas) {
    const Node root = canvas.Child("Blender").At(kBlenderX, 0);
    root.Art("Jug", "garden/jug").At(20, 92);
    // The slot is a child of the whirl, so a strawberry put in it goes round with the whirl and
    // disappears when the whirl is switched off.
    const Node whirl = root.Child("Whirl").At(0, 66);
    const Node whisk = root.Art("Whisk", "garden/whisk").At(0, 90);
    // A braced list is evaluated from left to right, so the juice is created before the base and
    // its button. Keep the order in step with the fields of the struct.
    Blender blender{root.Add<BlenderAnim>(), whirl.Add<UIRotate>(),
                    root.Art("Juice", "garden/juice").At(0, 68).Get<Image>(),
                    AddRoundButton(root.Art("Base", "garden/blender_base").At(0, -68), "Blend", "play",
                                   ButtonColor::Tomato)
                        .Scaled(0.85f)};
    blender.anim->UnRotateSlot = whirl.Child("Slot").At(0, -22);
    blender.anim->jiaoBanBangView = MakePopUp(whisk, DisplayAnimType::Fade);
    blender.whirl->AutoStart = false;
    blender.whirl->offsetZ = 70;
    blender.juice->fillFrom = FillFrom::Bottom;
    // Starts empty and is filled from the bottom by Blend.
    blender.juice->fillAmount = 0;
    // Stays off until the strawberry has landed in the jug.
    blender.button.Get<Button>()->interactable = false;
    return blender;
}

Ref<PrefabCreater> AddHeartFountain(Node canvas) {
    const Node spout = canvas.Child("Fountain").At(kBlenderX, 190);
    const Ref<PrefabCreater> fountain = spout.Add<PrefabCreater>();
    for (const char* picture : {"effects/heart_pink", "effects/star_gold"}) {
        fountain->prefabs.push_back(Node::Template("Shot").Showing(picture));
    }
    // Five outlets at different angles, which fan the shots out from one point above the jug.
    for (const float degrees : {30.0f, 70.0f, 120.0f, 150.0f, 170.0f})
        fountain->exports.push_back(spout.Child("Export").Turned(degrees));
    fountain->durationMin = 4;
    fountain->durationMax = 6;
    return fountain;
}

/// Each bubble brings on the next as it bursts, and the last one sends `last`. Returns what starts them.
MyMessage AddBubbles(Node canvas, Ref<SWSimpleCameraFollow> butterfly, MyMessage last) {
    const Node splash = Node::Template("Splash");
    AddPuff(splash, Particles::Bubbles)->playWhenEnabled = true;
    MyMessage next = std::move(last);
    // Built from last to first, because a bubble must be given the message that starts its
    // successor. The one at (-40, 10) is made first and takes `last`; the one at (60, 130) is made
    // at the end, and its message is returned.
    for (auto place = std::rbegin(kBubblesAt); place != std::rend(kBubblesAt); ++place) {
        const Node spot = canvas.Child("BubbleSpot").At(*place);
        const Node holder = spot.Child("Holder");
        holder.Add<PaoPaoItem>();
        // The butterfly is sent to a bubble when its pop-up reports that it has finished. The spot
        // is the target because it stays still, while the bubble bobs.
        MakePopUp(holder)->finishDelegate.Bind({butterfly, [=] { butterfly->target = spot; }});
        // The holder belongs to the pop-up and the bubble inside it to the bobbing.
        const Node bubble = Bobbing(holder.Child("Bubble").Sized(170, 170).Touchable(), {0, 10});
        bubble.Art("Rim", "ui/ring_white").Sized(184, 184).Tinted(palette::kGrape);
        bubble.Art("Juice", "ui/disc").Sized(156, 156).Tinted(palette::kPink.WithAlpha(0.75f));
        bubble.Art("Skin", "effects/bubble").Sized(170, 170);
        AddTappingHand(bubble, {20, -30});
        const Ref<ClickBoom> boom = bubble.Add<ClickBoom>();
        boom->effectPrefab = splash;
        boom->soundName = "pop";
        // Hands this bubble the message held so far and leaves its own holder's message in `next`
        // for the bubble built after it, which bursts before it.
        boom->finMessage = std::exchange(next, MyMessage(holder, "AnimPlay"));
    }
    return next;
}

/// Makes a tap on `button` run `action`, once, and puts a hand on it until then.
Node AskForTap(Node button, Callback action) {
    // The hand is returned so that a caller can hide it until the button is ready.
    const Node hand = AddTappingHand(button, {10, -20});
    // The blender's button already has a Button, while the tongs get theirs here.
    button->GetOrAdd<Button>()->onClick.Bind({button, [=] {
                                                  // Turned off before the action runs, which is what
                                                  // makes the tap count once.
                                                  button.Get<Button>()->interactable = false;
                                                  hand->SetActive(false);
                                                  action();
                                              }});
    return hand;
}

void Carry(Ref<NieZiCtrl> tongs, Node fruit, Ref<SceneObject> slot, Callback arrived) {
    const Ref<SceneObject> root = tongs->Object();
    tongs->AnimPlay();
    MyPlaySound::Play("咔", 0);
    // The fruit becomes a child of the tongs so that it travels with them, and their first child
    // so that the arms lie over it.
    fruit->SetParent(root);
    fruit->SetAsFirstSibling();
    // Worked out before the whirl turns, as a world position 190 above the slot.
    const Vec3 overJug = slot->LocalToWorld({0, 190, 0});
    Tweens::Jump(root, overJug, 1, 1, kCarryTime)
        .SetDelay(kPinchTime)
        .OnComplete({root, [=] {
                         tongs->AnimStop();
                         root->Get<ViewItemDisplay>()->Hide();
                         // The new parent has to be set before the drop, because the move ends at
                         // the zero of the slot's own space.
                         fruit->SetParent(slot);
                         // The delay equals the fall, so the sound comes as the fruit lands.
                         MyPlaySound::Play("食物掉落", kDropTime);
                         Tweens::Scale(fruit, 0.9f, kDropTime);
                         Tweens::LocalMove(fruit, Vec3{0}, kDropTime).OnComplete(arrived);
                     }});
}

void Blend(const Blender& blender, Ref<PrefabCreater> fountain, Callback done) {
    blender.anim->Show();
    blender.whirl->PlayAnim();
    for (int shot = 0; shot < kShots; ++shot) {
        // The cast keeps the fraction. Shot 0 goes at once and shot 13 at 3 * 13 / 14 = 2.79
        // seconds, just before the juice is full.
        const float delay = kBlendTime * static_cast<float>(shot) / kShots;
        fountain->CallLater(delay, &PrefabCreater::Shot);
        MyPlaySound::Play("搅拌", delay);
    }
    Tweens::Fill(blender.juice, 1, kBlendTime)
        .SetEasing(Easing::Linear)
        .OnComplete({blender.anim, [=] {
                         blender.anim->Hide();
                         // Takes the strawberry away too, now that the jug is full of juice.
                         blender.whirl->Object()->SetActive(false);
                         done();
                     }});
}

void BuildJuiceParty() {
    const Node canvas = Node::RootCanvas();
    AddBreezyStreet(canvas);
    canvas.Art("Table", "garden/table").At(0, -190);
    // Added before the present, so that the wrapper covers it until it is cut open.
    const Node strawberry = canvas.Art("Strawberry", "goods/草莓").At(kPresentAt + Vec2{0, -30}).Scaled(1.2f);
    const Ref<CutOpen> present = AddPresent(canvas);
    const Blender blender = AddBlender(canvas);
    const Refs<ViewItemDisplay> glasses{MakePopUp(canvas.Art("Glass", "garden/glass").At(-320, -52)),
                                        MakePopUp(canvas.Art("Glass", "garden/glass").At(345, -52))};
    const Ref<PrefabCreater> fountain = AddHeartFountain(canvas);
    const Ref<NieZiCtrl> tongs = AddTongs(canvas);
    AddScissors(canvas, present);
    const Ref<SWSimpleCameraFollow> butterfly = AddButterfly(canvas);
    const Ref<VictoryView> victory = AddSideGameFrame(canvas, {.tune = "title"});
    // Just the first bubble's message is kept, as the rest set one another off. "Victory" is
    // passed as text, so it must match the name of what is to be called.
    const MyMessage bubbles = AddBubbles(canvas, butterfly, MyMessage(victory->Object(), "Victory"));

    butterfly->target = present->Object();
    present->finishMessage = MyMessage(tongs->Object(), "Show");
    // The steps are defined in reverse, because each callback captures the one that follows it:
    // serve for the blending, the blending for the button, and the button for the tongs.
    const Callback serve{canvas, [=] {
                             for (const Ref<ViewItemDisplay>& glass : glasses) glass->Show();
                             bubbles.SendMessage();
                         }};
    // The tap is bound now, but the hand is hidden while the button is off. offerButton brings
    // both back together.
    const Node blendHint =
        AskForTap(blender.button, {canvas, [=] { Blend(blender, fountain, serve); }}).Inactive();
    const Callback offerButton{canvas, [=] {
                                   blender.button.Get<Button>()->interactable = true;
                                   blendHint->SetActive(true);
                                   butterfly->target = blender.button;
                               }};
    // The tongs are still out of sight here; the present's finishMessage shows them, and the tap
    // can come after that.
    AskForTap(tongs->Object(),
              {canvas, [=] { Carry(tongs, strawberry, blender.anim->UnRotateSlot, offerButton); }});
}

}  // namespace

void AddJuicePartyScene(Catalog& catalog) {
    catalog.scenes.push_back({"JuiceParty", BuildJuiceParty});
}

}  // namespace shop::content
