/*
 * Builds the overlay for a won game and wires it to a VictoryView. The layers are added from back
 * to front: shade, confetti, prize, buttons. The view is then given the confetti layer, the stream
 * inside it and the button, so those must be made first.
 */
#include "content/kit/victory.h"

#include "content/kit/buttons.h"
#include "content/kit/emitters.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/view_display.h"

namespace shop::content {
namespace {

// At an opacity of 0.62, 38 per cent of the scene still shows through.
constexpr Color kDimming = Color::Hex(0x45307a, 0.62f);

void AddPrize(Node group) {
    const Node trophy = group.Child("Trophy").At(0, 110);
    trophy.Art("Rays", "ui/rays").Scaled(1.5f).Tinted(palette::kButter).Add<UIRotate>()->offsetZ = 1.5f;
    trophy.Art("Cup", "victory/trophy");
    // The sign mirrors the stars: the left one stands at -250 turned by 15 degrees, the right one
    // at 250 turned by -15.
    for (const float side : {-1.0f, 1.0f}) {
        const Node star = group.Child("Star").At(side * 250, 130);
        star.Art("Picture", "ui/progress_star").Scaled(1.8f).Turned(side * -15).Add<UIJumpAnim>();
    }
    const Node ribbon = group.Art("Ribbon", "victory/ribbon").At(0, -100);
    const Node words = LocalLabel(ribbon, "Words", {"Well done!", "太棒了！"}, 52).At(0, 18).Tinted(kWhite);
    words.Get<Text>()->outlineWidth = 4;
    words.Get<Text>()->outlineColor = palette::kOutline;
}

Node AddConfettiRain(Node parent) {
    const Ref<ParticleSystem> rain = AddStream(parent, Particles::Confetti);
    rain->style.area = {1500, 0};
    rain->style.life = {3, 4.5f};
    rain->style.direction = {230, 310};
    return Node(rain->Object()).Pinned(edge::kTop, 0, 30);
}

}  // namespace

Ref<VictoryView> AddVictoryOverlay(Node canvas) {
    const Node root = canvas.Layer("Victory").Sorted(order::kModal);
    AddShade(root.Layer("group_fadefast"), kDimming);
    const Node confetti = root.Layer("Confetti");
    AddPrize(root.Child("group_prize"));
    const Node next = AddWideButton(root.Child("group_buttons").At(0, -222), "NextBtn", "next");
    root.Add<ViewDisplay>()->delayTimeCoefficient = 0.12f;
    root.Add<DisplayWithSS>();

    const Ref<VictoryView> view = root.Add<VictoryView>();
    view->particlePack = confetti;
    view->particles = {AddConfettiRain(confetti)};
    view->nextBtn = next.Get<Button>();
    return view;
}

}  // namespace shop::content
