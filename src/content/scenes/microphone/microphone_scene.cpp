/*
 * Sets up a desk for recording a voice and playing it back. Furnish lays out the room; Build then
 * adds the microphone, the parrot, three buttons and a status strip, and hands the controls to a
 * UseMicrophone component. MicrophoneCues refers to that same component and holds the nodes to
 * show while it records, while it plays, and when there is no microphone. Those nodes are all
 * built inactive, so nothing of them shows at first.
 */
#include "content/scenes/microphone/microphone_scene.h"

#include "content/kit/buttons.h"
#include "content/kit/controls.h"
#include "content/kit/emitters.h"
#include "content/kit/feedback.h"
#include "content/kit/labels.h"
#include "content/kit/room.h"
#include "content/kit/shopkeeper.h"
#include "services/support/use_microphone.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

void Furnish(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Dots,
                                       .wallColor = paint::kIce,
                                       .wainscotColor = paint::kLilac,
                                       .floor = Floor::Diamonds,
                                       .floorLine = -190,
                                       .trim = Trim::Bunting});
    room.Art("Window", "props/window").At(-740, 110).Scaled(0.7f);
    room.Art("Clock", "props/wall_clock").At(735, 130);
    room.Art("Loudspeaker", "microphone/loudspeaker").At(-520, 130);
    room.Art("Loudspeaker", "microphone/loudspeaker").At(520, 130).Mirrored();
    room.Art("Plant", "props/potted_plant").At(-545, -160);
    room.Art("Box", "props/box_closed").At(555, -210).Scaled(0.7f);
    room.Art("Basket", "hall/basket").At(555, -118);
    AddShopkeeper(canvas).root.At(-280, 0).Scaled(0.9f);
    // Added after the shopkeeper, so that the desk hides the lower part of the figure.
    canvas.Art("Desk", "microphone/desk").At(0, -205);
}

// The outer node carries the place, the on and off state and any mirroring by the caller, while
// the pulse scales only the picture inside. Neither can overwrite the other's scale.
Node AddWaves(Node parent, Vec2 at) {
    const Node waves = parent.Child("Waves").At(at).Inactive();
    const Ref<UIScaleAnim> pulse = waves.Art("Picture", "microphone/waves").Add<UIScaleAnim>();
    pulse->scaleMin = Vec3{0.6f};
    pulse->scaleMax = Vec3{0.85f};
    pulse->durationMin = pulse->durationMax = 0.3f;
    return waves;
}

Node AddNotes(Node parrot) {
    // An ambient bubble stream is restyled into notes: the pictures, colours, size and rate are
    // replaced once it is made.
    const Ref<ParticleSystem> notes = AddAmbientStream(parrot, Particles::Bubbles, {-120, 90});
    notes->style.pictures = EffectPictures({"music_note"});
    notes->style.colors = PartyColors();
    notes->style.size = {44, 64};
    notes->style.rate = 4;
    return Node(notes->Object()).Inactive();
}

// Hangs from the microphone and so shares its scale. The cross sits 220 above a sign that is
// itself at -110, which puts it 110 above the microphone's centre, level with the waves.
Node AddNoMicrophoneSign(Node microphone) {
    const Node sign = microphone.Panel("NoMicrophone", "ui/card", {290, 110}).At(0, -110).Inactive();
    sign.Art("Cross", "ui/cross").At(0, 220).Scaled(1.7f);
    LocalLabel(sign, "Words", {"Please plug in\na microphone", "请先接上\n麦克风"}, 30).At(0, 3);
    return sign;
}

void Build() {
    const Node canvas = Node::RootCanvas();
    Furnish(canvas);
    const Node microphone = canvas.Art("Microphone", "microphone/microphone").At(0, 55).Scaled(0.92f);
    const Node parrot = canvas.Art("Parrot", "microphone/parrot").At(300, 80).Scaled(0.95f);

    const auto button = [&](std::string name, std::string_view icon, ButtonColor color, float x) {
        return AddRoundButton(canvas, std::move(name), icon, color).At(x, -220).Scaled(1.25f).Get<Button>();
    };
    const Node root = Node::Root("UseMicrophone");
    root.Add<SoundSource>();
    const Ref<UseMicrophone> test = root.Add<UseMicrophone>();
    test->Startbtn = button("RecordBtn", "microphone", ButtonColor::Tomato, -200);
    test->Endbtn = button("StopBtn", "stop", ButtonColor::Sky, 0);
    test->Playbtn = button("PlayBtn", "play", ButtonColor::Green, 200);
    test->bGSoundPlay = AddMusic("games").Get<BGSoundPlay>();

    const Node status = canvas.Panel("Status", "ui/counter", {700, 44}, {19, 0}).At(0, -310).Scaled(0.8f);
    // Cuts off a text that is longer than the strip. Both labels start empty, since the test is
    // given them to fill.
    status.Add<Clip>();
    test->txt = status.Label("Device", "", 20).Get<Text>();
    test->soundPowerTxt = status.Label("Level", "", 20).At(280, 0).Get<Text>();

    // Made after the buttons, because the ripples hang from the record button that the test
    // already holds.
    const Ref<MicrophoneCues> cues = root.Add<MicrophoneCues>();
    cues->test = test;
    cues->whileRecording = {AddWaves(microphone, {-135, 110}).Mirrored(), AddWaves(microphone, {135, 110}),
                            AddRipples(test->Startbtn->Object()).Inactive()};
    cues->whilePlaying = {AddWaves(parrot, {-165, 70}).Mirrored(), AddNotes(parrot)};
    cues->withoutMicrophone = AddNoMicrophoneSign(microphone);

    AddFeedback(canvas);
    AddMenu(canvas, MenuExits::FairgroundAndTitle);
}

}  // namespace

void AddMicrophoneScene(Catalog& catalog) {
    catalog.scenes.push_back({"Microphone", Build});
}

}  // namespace shop::content
