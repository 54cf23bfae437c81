/*
 * Sets up the cleaning of five kinds of shelf, one function for each. Each function adds its own
 * game to the shelf's cleaning node, builds the mess and the tools for it, stores them in the
 * game's fields, and adds the goods swap. The steps are joined by events: the end of a chosen step
 * starts the glitter, and in some cases also fades out what is no longer needed. An event can be
 * bound only after the object that owns it has been made, which settles much of the order here.
 */
#include "content/scenes/cleaning/shelf_cleaning.h"

#include "content/kit/emitters.h"
#include "content/kit/rub_task.h"
#include "content/kit/swatter.h"
#include "content/scenes/cleaning/cleaning_props.h"
#include "game/minigames/cleaning/area_cleaning.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/timed_anims.h"

namespace shop::content {
namespace {

using namespace shelf_plan;

/// All three bays' openings together.
constexpr Vec2 kShelvesAt{kBayX[1], kBayFoot + kOpeningY};
// The distance between the outer centres leaves out half an opening at either end, so one whole
// opening is added. Centres 600 apart with openings 250 wide would give 850.
constexpr Vec2 kShelvesSize{kBayX[2] - kBayX[0] + kOpening.x, kOpening.y};

/// The nearest line of floor that the banner leaves in view.
constexpr float kMessLine = -284;

Node AddFloorMess(Node parent, std::string name, std::string_view picture, float x) {
    // With the pivot at the foot, a picture of any height rests on the line, and one that is
    // scaled down shrinks towards it.
    return parent.Art(std::move(name), picture).Pivot(0.5f, 0).At(x, kMessLine);
}

/// Makes the shelves glitter once `done` is raised.
void SparkleAfter(const Shelf& shelf, Event<>& done) {
    const Ref<ParticleSystem> sparkle = AddStream(shelf.cleaning, Particles::Sparkle, kShelvesAt);
    sparkle->style.area = kShelvesSize;
    done.Bind({sparkle, [sparkle] { sparkle->Play(); }});
}

/// It flies round `route` for ever, in `seconds` a round.
Ref<CangYingItem> AddFly(Node parent, const std::vector<Vec2>& route, float seconds) {
    // The root stays still and holds both the body and the waypoints. If the waypoints hung from
    // the body, they would move along with the fly.
    const Node root = parent.Child("Fly");
    const Ref<CangYingItem> fly = root.Add<CangYingItem>();
    // The body starts at the first waypoint, so the route must not be empty.
    const Node body = root.Child("Body").At(route.front());
    fly->moveItem = body;
    body.Art("Halo", "ui/glow").Sized(210, 210);
    const Node look = body.Child("Look").Scaled(1.3f);
    // The bobbing moves the look and the path moves the body, so the two motions add up instead of
    // overwriting one position.
    const Ref<UIMoveAnim> bobbing = look.Add<UIMoveAnim>();
    bobbing->OffsetY = 10;
    bobbing->timeMin = 0.25f;
    bobbing->timeMax = 0.45f;
    look.Add<UIFrameAnim>()->imgs = {look.Art("WingsUp", "props/fly_1"),
                                     look.Art("WingsDown", "props/fly_2")};
    AddSwatTarget(body);

    const Ref<UIMovePath> path = fly->movePath = body.Add<UIMovePath>();
    for (const Vec2& point : route) path->posArray.push_back(root.Child("Waypoint").At(point));
    path->timeArray = {seconds};
    path->isEndWithStartPos = path->changeLookAt = path->autoStart = true;
    path->isLookAtRight = false;
    path->loopRound = -1;
    return fly;
}

Ref<CangYingGame> AddFlyGame(Node parent) {
    const Node root = parent.Layer("Flies");
    const Ref<CangYingGame> game = root.Add<CangYingGame>();
    game->cangYingItems = {AddFly(root, {{-420, 200}, {-200, 150}, {-440, 90}}, 7),
                           AddFly(root, {{-220, -110}, {-440, -60}, {-300, 10}}, 6),
                           AddFly(root, {{200, 210}, {-60, 170}, {100, 80}}, 8),
                           AddFly(root, {{-40, -30}, {220, -20}, {90, -130}}, 7)};
    // This has to come before the targets are set below, which goes through the game's dragItem, a
    // field not assigned in this function.
    AddSwatter(root, game, {kSideX, -50});
    Refs<SceneObject> targets;
    // The search finds just what is under the root by now, so a fly added after this loop would
    // not become a target.
    for (const auto& target : root->GetAllInChildren<GhostChuiZiAnim>()) targets.push_back(target->Object());
    game->dragItem->ChangeTarget(targets);
    return game;
}

}  // namespace

void AddFruitCleaning(const Shelf& shelf) {
    const Ref<ShuiGuoQingJieGameManager> game = shelf.cleaning.Add<ShuiGuoQingJieGameManager>();
    game->cangYingGame = AddFlyGame(shelf.cleaning);
    SparkleAfter(shelf, game->cangYingGame->finEvent);
    game->replenishmentGame2 = AddShelfSwap(shelf);
}

void AddVegetableCleaning(const Shelf& shelf) {
    const Node bucket = shelf.cleaning.Art("Bucket", "cleaning/bucket").At(kSideX, -200);
    const RubTask wipe =
        AddRubTask(shelf.cleaning, "Wipe",
                   {.toolAt = {kSideX, -60}, .areaAt = kShelvesAt, .areaSize = kShelvesSize, .seconds = 4});
    for (const float bay : kBayX) {
        // Dirt is placed from the middle of the wiped area, so the middle bay has x = 0. Its first
        // mud lies at (-50, 150), unturned; in a bay 180 to the right it would lie at (130, 170),
        // turned by 180, so the bays do not look alike.
        const float x = bay - kShelvesAt.x;
        wipe.dirt.Art("Mud", "props/stain_1").At(x - 50, 150 + x / 9).Scaled(1.3f).Turned(x);
        wipe.dirt.Art("Mud", "props/stain_1").At(x + 60, -130 + x / 8).Scaled(1.1f).Turned(70 - x);
        wipe.dirt.Art("Grime", "props/stain_4").At(x + 55, 40 - x / 6).Scaled(1.2f);
        wipe.dirt.Art("Paws", "props/stain_5").At(x - 30, -272);
    }
    KeepDirtInSight(wipe);
    wipe.control->finEvent.Bind(Vanishing(bucket));
    SparkleAfter(shelf, wipe.control->finEvent);

    const Ref<ShuCaiQingJieGameManager> game = shelf.cleaning.Add<ShuCaiQingJieGameManager>();
    game->maBuGame = wipe.control;
    game->changeGame = AddShelfSwap(shelf);
}

void AddSeasoningCleaning(const Shelf& shelf) {
    // They lean on each other like dominoes, so the first is the one on top.
    constexpr std::array<float, 3> kTilts{-7, -10, -13};
    constexpr std::array kSpills{"cleaning/spill_chilli", "cleaning/spill_salt", "cleaning/spill_curry"};
    const Ref<TiaoLiaoQingJieGame> game = shelf.cleaning.Add<TiaoLiaoQingJieGame>();
    // The tilts and spills are indexed by bay and there are three of each, so the shelf may have
    // no more than three bays.
    for (std::size_t bay = 0; bay < shelf.bays.size(); ++bay) {
        const Node spill = AddFloorMess(shelf.cleaning, "Spill", kSpills[bay], kBayX[bay] + 50);
        const Ref<KnockedOver> fall = spill.Add<KnockedOver>();
        fall->shelf = shelf.bays[bay].root;
        fall->degrees = kTilts[bay];
        const Ref<ScaleController> sweptUp = spill.Add<ScaleController>();
        sweptUp->zoomScale = Vec3{0};

        // The three lists grow together, so one index means the same bay in all of them.
        game->huoJias.push_back(fall->shelf);
        game->scaleControllers.push_back(sweptUp);
        game->btns.push_back(
            AddShownSlide(shelf.cleaning, "Lift", {kBayX[bay] + 200, 150}, {kBayX[bay] - 60, 150}));
    }
    // The glitter hangs on the last bay's slide alone. The list must not be empty here, so this
    // stays after the loop.
    SparkleAfter(shelf, game->btns.back()->finishEvent);
    game->moveInGame = AddShelfSwap(shelf);
}

void AddDailyGoodsCleaning(const Shelf& shelf) {
    const Ref<RiYongPinQingJieGameManager> game = shelf.cleaning.Add<RiYongPinQingJieGameManager>();
    game->replenishmentGame = AddShelfSwap(shelf);
    SparkleAfter(shelf, game->replenishmentGame->finEvent);
}

void AddFreezerCleaning(const Shelf& shelf) {
    const Node thaw = shelf.cleaning.Layer("Thaw");
    thaw.Art("Gloom", "cleaning/freezer_gloom").At(kBayX[1], 58);
    for (const float x : kBayX) thaw.Art("Drips", "cleaning/drips").Pivot(0.5f, 1).At(x, -124);
    const Ref<BingGuiQingJieGame> game = shelf.cleaning.Add<BingGuiQingJieGame>();
    game->hideGO = {thaw};

    const LoosePlug plug = AddLoosePlug(shelf);
    game->chaTou = plug.drop;
    game->chaTouDisplay = plug.pluggedIn;
    // The plug's drop now sets off three things: the cable fades, as bound in AddLoosePlug, the
    // thaw fades, and the shelves glitter.
    plug.drop->triggerEvent.Bind(Vanishing(thaw));
    SparkleAfter(shelf, plug.drop->triggerEvent);

    // The mopped strip is as wide as all the shelves and is centred on y = -250, so its 130 units
    // of height reach from -315 to -185.
    const RubTask mop = AddRubTask(shelf.cleaning, "Mop",
                                   {.tool = rub_tool::kMop,
                                    .toolAt = {420, -250},
                                    .areaAt = {kBayX[1], -250},
                                    .areaSize = {kShelvesSize.x, 130}});
    for (const float x : kBayX) mop.dirt.Art("Puddle", "props/puddle").At(x - kBayX[1], -4).Sized(270, 60);
    mop.dirt.Art("Sign", "cleaning/wet_sign").At(-385, 10);
    KeepDirtInSight(mop);
    game->tuoBa = mop.control;
    game->replenishmentGame = AddShelfSwap(shelf);
}

}  // namespace shop::content
