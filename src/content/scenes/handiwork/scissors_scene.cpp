/*
 * Builds a game in which a paper heart is cut free along two mirrored lines, first on the left and
 * then on the right. Each side has a scrap of paper, a slide for the player to follow and a path
 * for the scissors. The end of a path sends its scrap away, and the end of the first one also
 * turns the scissors for the second. When the game reports its end, the heart's face gets a
 * success effect and the victory follows.
 */
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/scenes/handiwork/handiwork_scenes.h"
#include "content/scenes/handiwork/worktop.h"
#include "foundation/scene_helpers.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/scissors/scissors.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

constexpr float kCutTime = 2.5f;
constexpr float kScrapTime = 0.8f;

/// The dashed line round one side of the heart, from its tip to its notch.
std::vector<Vec2> HeartLine(float side) {
    std::vector<Vec2> points{{0, -160},  {80, -105}, {150, -40}, {186, 20}, {188, 80},
                             {156, 132}, {100, 152}, {45, 135},  {0, 88}};
    for (Vec2& point : points) point.x *= side;
    return points;
}

// A template to be copied. A copy starts its burst as soon as it is enabled and carries its own
// `DestroyByTime`, so that used puffs do not pile up.
Node Snippets() {
    const Node puff = AddPuff(Node::Template("Snippets"), Particles::Confetti)->Object();
    ParticleStyle& style = puff.Get<ParticleSystem>()->style;
    style.burst = 5;
    style.colors = {palette::kPink, kWhite};
    style.speed = {80, 180};
    style.life = {0.5f, 0.9f};
    puff.Get<ParticleSystem>()->playWhenEnabled = true;
    puff.Add<DestroyByTime>();
    return puff;
}

/// They point to the right, and turn about their screw.
Node AddScissors(Node parent) {
    const Node scissors = parent.Child("Scissors");
    MakePopUp(scissors);
    const Ref<JianDaoCtrl> blades = scissors.Add<JianDaoCtrl>();
    // The lower blade is added first, so that the upper one is drawn over it.
    blades->item2 = scissors.Art("Lower", "scissors/blade_lower");
    blades->item1 = scissors.Art("Upper", "scissors/blade_upper");
    blades->prefab = Snippets();
    blades->Export = scissors.Child("Tip").At(60, 0);
    return scissors;
}

void AddCut(Node work, JianDaoWithArrowBtn& game, float side) {
    // Hung by its left edge, about which the left scrap is mirrored. Each scrap reaches 2 beyond
    // the middle, so the two overlap by 4.
    const Node scrap = work.Art("Scrap", "scissors/scrap").Pivot(0, 0.5f).At(-side * 2, 0);
    if (side < 0) scrap.Mirrored();
    const Ref<UIMovePath> path = ToolPath(work, HeartLine(side), kCutTime);
    path->changeTranParent = true;
    path->changeLocalAngleWithParent = true;
    path->finEvent.Bind({scrap, [scrap, side] {
                             MyUGUI::AnchorMoveToWithFade(scrap, {side * 150, -30}, kScrapTime);
                             MyPlaySound::Play("paper", 0);
                         }});
    // Path and slide are pushed in step, so that an index means the same side in both lists.
    // `Build` counts on the left side being first.
    game.movePaths.push_back(path);
    game.btns.push_back(GuidedSlide(work, HeartLine(side)));
}

void Build() {
    const Node canvas = Node::RootCanvas();
    AddWorktop(canvas, {.room = {.wall = Wall::Stars, .wallColor = paint::kLilac},
                        .onlooker = "cat",
                        .onShelf = {"挂饰", "杯子", "笔", "糖果1"}});
    AddStanding(canvas, "scissors/crayons", {-480, -50});
    canvas.Art("Papers", "scissors/papers").At(-475, -185).Turned(6);
    AddStanding(canvas, "scissors/glue", {430, -40});
    canvas.Art("Shapes", "scissors/shapes").At(480, -175);

    const Node work = canvas.Child("Work").At(kWorkCentre);
    work.Art("Mat", "scissors/mat");
    const Node heart = work.Art("Heart", "scissors/heart");
    const Node face = heart.Art("Face", "scissors/heart_face").Faded(0);
    const Ref<JianDaoWithArrowBtn> game = work.Add<JianDaoWithArrowBtn>();
    // Both scraps lie under both paths, since the scissors become a child of each waypoint in turn.
    for (const float side : {-1.0f, 1.0f}) AddCut(work, *game, side);
    for (const Ref<UIMovePath>& path : game->movePaths) path->Object()->SetAsLastSibling();
    // The left line sets out from {0, -160} to {-80, -105}, at about 145.5 degrees, so the
    // scissors already point almost the right way.
    const Node scissors = AddScissors(work).At(250, -100).Turned(145).Scaled(0.85f);
    game->jianDaoTran = scissors;
    // On their way back to the tip they turn to face the second cut.
    game->movePaths.front()->finEvent.Bind(
        {scissors, [scissors, tip = game->movePaths.back()->posArray.front()] {
             // The right line sets out at about 34.5 degrees. The turn takes as long as the
             // scrap's flight.
             Tweens::Rotate(scissors, tip->Angles(), kScrapTime);
         }});

    game->finEvent.Bind({face, [face] { ParticleManager::SmallSuccess(face, true, true); }});
    game->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
    StartSoon({game, &JianDaoWithArrowBtn::Play});
}

}  // namespace

void AddScissorsScene(Catalog& catalog) {
    catalog.scenes.push_back({"Scissors", Build});
}

}  // namespace shop::content
