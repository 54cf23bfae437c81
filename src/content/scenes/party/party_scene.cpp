/*
 * Builds a party at which nested presents are opened one inside the other, until a cake appears
 * and a tap blows its candles out. Control passes along a chain: a tapped box brings on the next,
 * the innermost one starts the cake, the shown cake switches on a full-screen tap catcher, and
 * that tap ends the cake, whose hiding sends the victory message. The scene is therefore wired
 * from the end backwards: the victory view first, then the cake, then the presents. The guests,
 * the greeting card and the photo mode stand beside this chain.
 */
#include "content/scenes/party/party_scene.h"

#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/photo_mode.h"
#include "content/kit/room.h"
#include "foundation/sound/sound_controls.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/view_display.h"
#include "ui/victory/view_wrappers.h"

namespace shop::content {
namespace {

/// All that the child taps stands here, so one hint serves throughout.
constexpr Vec2 kTableTop{0, -125};
// Build creates the looping hint under this key and the tap on the cake cancels it by the same
// key, so both must use this constant.
constexpr char kHint[] = "party";
constexpr float kHintDelay = 2.5f;

void Furnish(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Stars,
                                       .wallColor = paint::kLemon,
                                       .wainscotColor = paint::kRose,
                                       .floorLine = -140,
                                       .trim = Trim::Bunting});
    // Must hold at least six colours: the left balloons take entries 0 to 2 and the right ones 3
    // to 5.
    const std::vector<Color> colors = PartyColors();
    for (const float side : {-1.0f, 1.0f}) {
        room.Art("Window", "props/window").At(side * 390, 150).Scaled(0.9f);
        room.Art("Plant", "props/potted_plant").At(side * 740, -90);
        for (int i = 0; i < 3; ++i) {
            const float step = static_cast<float>(i);
            const Node balloon = room.Art("Balloon", "effects/balloon").Tinted(colors[side < 0 ? i : i + 3]);
            // On the right the balloons stand at (545, 70), (579, 125) and (613, 70), turned by
            // 10, 0 and -10. The left side mirrors both place and turn through the sign of side.
            balloon.At(side * (545 + 34 * step), 70 + 55 * static_cast<float>(i % 2))
                .Turned(side * (10 - 10 * step));
            balloon.Add<UIMoveAnim>()->OffsetY = 8;
        }
    }
    // The table picture is centred 72 below kTableTop, so that its top comes level with what is
    // placed there.
    canvas.Art("Table", "victory/table").At(kTableTop - Vec2{0, 72});
}

void AddGuests(Node canvas) {
    const Node guests = canvas.Layer("Guests");
    const std::pair<const char*, float> places[] = {
        {"bear", -500}, {"rabbit", -305}, {"cat", 305}, {"panda", 500}};
    for (const auto& [animal, x] : places) {
        const std::string folder = Format("customers/{}", animal);
        // The variable holds the body, not the named node that places it. Eyes, arms and the jump
        // are attached to the body, so they move together while the outer node keeps the guest's
        // place.
        const Node guest = guests.Child(animal).At(x, -120).Art("Body", folder + "/body");
        AddBlinkingEyes(guest, folder);
        guest.Art("Waving", folder + "/arms_empty");
        guest.Add<UIJumpAnim>()->durationMin = 0.6f;
    }
    guests.Add<ViewDisplay>()->delayTimeCoefficient = 0.15f;
    // Started through a delay of zero instead of a direct call, as the scene is still being built
    // here.
    guests.Add<ViewController>()->CallLater(0, &ViewController::Play);
}

/// A second after the last box has gone, the cake is there; a tap anywhere then blows its candles out.
Ref<MyScreenShowCtrl> AddCake(Node canvas, Ref<VictoryView> victory) {
    const Node cake = canvas.Child("Cake").At(kTableTop);
    cake.Art("Picture", "victory/cake").Pivot(0.5f, 0.03f).Scaled(1.25f);
    const Ref<MyScreenShowCtrl> control = cake.Add<MyScreenShowCtrl>();
    // Sent once the cake is hidden, so the victory waits for the end of the cake and not for the
    // tap.
    control->AfterHideMsg = MyMessage(victory->Object(), "Victory");

    // A root of its own, outside the canvas, and off at first so that it does not swallow the taps
    // meant for the card and the boxes.
    const Node anywhere = Node::Root("TapAnywhere").Inactive();
    const Ref<ParticleSystem> smoke = AddPuff(canvas, Particles::Smoke, kTableTop + Vec2{0, 300});
    const Ref<VictoryViewCtrl> note = victory->Object()->Add<VictoryViewCtrl>();
    anywhere.Add<FullScreenNextBtn>()->clickEvent.Bind({control, [control, anywhere, smoke, note] {
                                                            // Switched off before anything else, so that a
                                                            // second tap cannot run this handler again.
                                                            anywhere->SetActive(false);
                                                            Guide::Instance()->Cancel(kHint);
                                                            Guide::Instance()->End();
                                                            Sounds::Play("whoosh");
                                                            smoke->Play();
                                                            control->End();
                                                            note->Show();
                                                        }});
    // Follows isShowing instead of simply switching on: when the finish of a hide is reported, the
    // catcher must stay off.
    cake.Add<ViewDisplay>()->finishDelegate = {
        control, [control, anywhere] { anywhere->SetActive(control->isShowing); }};
    return control;
}

/// Boxes within boxes.
void AddPresents(Node canvas, Ref<MyScreenShowCtrl> cake) {
    const Node presents = canvas.Child("Presents").At(kTableTop);
    const Ref<UIButtonChange> chain = presents.Add<UIButtonChange>();
    const Ref<ParticleSystem> confetti = AddPuff(canvas, Particles::Confetti, kTableTop + Vec2{0, 160});
    // From the outermost to the innermost. The loop relies on this order for the chain, and on the
    // falling scale for the boxes to seem to fit into one another.
    const std::pair<const char*, float> boxes[] = {{"pink", 1.35f}, {"sky", 1.1f}, {"grape", 0.85f}};
    Node box;
    for (const auto& [color, scale] : boxes) {
        // The box of the previous pass is wired here, because only now is it known that another
        // follows. Pink and sky thus advance the chain, while grape, the last, is left for the
        // cake. On the first pass box is still empty and is skipped.
        if (box) OnTap(box, {chain, &UIButtonChange::Play});
        box = presents.Art("Present", Format("victory/present_{}", color)).Pivot(0.5f, 0.04f).Scaled(scale);
        box.Touchable().Add<MyButtonSound>()->soundName = "paper";
        const Ref<Button> button = box.Add<Button>();
        // A box takes one tap: without this, tapping it again while it goes away would advance the
        // chain twice.
        OnTap(box, {button, [button, confetti] {
                        button->interactable = false;
                        confetti->Play();
                    }});
        chain->viewItems.push_back(MakePopUp(box));
    }
    // The outermost box is there from the start; the others wait for the chain to bring them on.
    chain->viewItems.front()->HideAtStart = false;
    // After the loop box is the innermost present. It is not followed by another in the chain, so
    // the cake has to hide it before showing itself.
    cake->BeforeShowMsg = MyMessage(box, "Hide");
    OnTap(box, {cake, &MyScreenShowCtrl::Play});
}

/// The guests' card, which lies over the present until it is put away.
void AddGreetingCard(Node canvas) {
    const Node card = AddPopUp(canvas, "Greeting", {420, 420}).At(0, 70).Turned(3);
    card.Get<ViewItemDisplay>()->HideAtStart = false;
    card.Art("Guests", "hall/customers").At(0, 80).Scaled(2.2f);
    for (const float side : {-1.0f, 1.0f})
        card.Art("Heart", "effects/heart_pink").At(side * 135, 115).Turned(side * -15);
    AddWideButton(card, "ThanksBtn", "heart").At(0, -95).Add<CloseBtn>()->targetGO = card;
}

void Build() {
    const Node canvas = Node::RootCanvas();
    Furnish(canvas);
    AddGuests(canvas);
    ShowForPhotos(canvas.Art("Trophy", "victory/trophy").Pivot(0.5f, 0.02f).At(kTableTop));

    const Ref<VictoryView> victory = AddSideGameFrame(canvas, {.tune = "title"});
    // Looked up by name, so a "Menu" must already be under the canvas when this runs. Under the
    // "Controls" layer it is hidden for photos along with the rest of that layer.
    canvas->Find("Menu")->SetParent(HideForPhotos(canvas.Layer("Controls")), Keep::Local);
    // Shifts the next button to 70 and yields its parent, so that the camera button can stand in
    // the same row at -140.
    const Node buttons = Node(victory->nextBtn->Object()).At(70, 0)->Parent();
    OnTap(AddRoundButton(buttons, "CameraBtn", "camera", ButtonColor::Sky).At(-140, 0),
          {victory, &VictoryView::VictoryWithSrceenShotModel});
    // The inner call runs first, so the cake is made before the presents and lies behind them.
    AddPresents(canvas, AddCake(canvas, victory));
    AddGreetingCard(canvas);
    AddPhotoMode(canvas);

    const Node spot = canvas.Child("HintSpot").At(kTableTop + Vec2{0, 100});
    // Tied to the spot, which lies 100 above the table top, where the card's successors, the boxes
    // and then the cake, are tapped.
    victory->CallLater(kHintDelay, {spot, [spot] { Guide::Instance()->CreateAtLoop(spot, kHint); }});
}

}  // namespace

// The scene is registered as "VictoryParty", with Build as the function that makes it.
void AddPartyScene(Catalog& catalog) {
    catalog.scenes.push_back({"VictoryParty", Build});
}

}  // namespace shop::content
