/*
 * Builds the fairground map, a wide scrolling landscape with a tent and a stone for every side
 * game along a wavy road. `OnRoad` turns a level's number into a place, and tents, stones, scenery
 * and the avatar's waypoints take their positions from it. `Build` makes one `MapSceneTemplate`
 * and passes it to the helpers, which fill its lists in level order. The saved last level decides
 * where the map is scrolled to and which tent is pointed out.
 */
#include "content/scenes/level_map/level_map_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/kit/adverts.h"
#include "content/kit/buttons.h"
#include "content/kit/controls.h"
#include "content/kit/feedback.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/shopkeeper.h"
#include "foundation/saving/player_save_data.h"
#include "foundation/sound/sound_controls.h"
#include "game/level_map/coin_counters.h"
#include "game/level_map/fairground_exit.h"
#include "game/level_map/level_map.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/move_path.h"

namespace shop::content {
namespace {

// An entry's position in the table is the index of its tent and stone and is compared with the
// saved level, so moving an entry changes what a saved number means.
struct Level {
    const char* scene;
    const char* sign;
};

/// Every side game, in the order of their tents.
constexpr Level kLevels[] = {
    {"CostumeParty", "shopkeeper/dresses/wizard_icon"},
    {"FruitCutting", "fruit_cutting/watermelon_slice"},
    {"PetBath", "pet_bath/puppy"},
    {"PaintBuckets", "shopkeeper/categories/paint"},
    {"DoughRolling", "level_map/sign_dough"},
    {"Puzzle", "level_map/sign_puzzle"},
    {"Scissors", "level_map/sign_scissors"},
    {"Ghosts", "ghosts/pink"},
    {"Cupcakes", "level_map/sign_cupcake"},
    {"VanWash", "cleaning/van"},
    {"Orchard", "orchard/watering_can"},
    {"Sweeping", "props/broom"},
    {"CakeMix", "bakery/flour_bag"},
    {"FruitSwap", "goods/菠萝"},
    {"WindowWiping", "props/spray_bottle"},
    {"VegetableSwap", "goods/胡萝卜"},
    {"TrolleyRepair", "props/wrench"},
    {"FruitRace", "level_map/sign_race"},
    {"JuiceParty", "garden/glass"},
    {"PicnicStory", "story/projector"},
    {"Microphone", "microphone/parrot"},
    {"VictoryParty", "victory/cake"},
};
constexpr int kLevelCount = std::size(kLevels);
constexpr std::array kTentColors{"tomato", "sky", "orange", "grape", "pink"};

// The road is a wave with a level on each crest and in each trough. These match its picture.
constexpr float kLevelPitch = 280;
// Even indices lie in the troughs at y -210, odd ones on the crests at -70.
constexpr float kRoadSwing = 70;
constexpr float kRoadY = -140;
/// A step takes a frame at least, and the whole road must be walked before the level opens.
constexpr int kStepsALevel = 4;

// Leaves one pitch free at either end: 22 levels give 23 * 280 = 6440. The lower bound takes over
// below five levels.
constexpr float kMapWidth = std::max((kLevelCount + 1) * kLevelPitch, 1680.0f);
/// The ground goes on so far beyond the map's ends, for when it is pulled past them.
constexpr float kOverhang = 4 * kLevelPitch;
constexpr float kHorizon = 150;
constexpr float kZoom = 1.3f;
constexpr float kSignSize = 90;
constexpr Color kGrass = Color::Hex(0xa9e08b);

/// `level` may lie between two levels.
Vec2 OnRoad(float level) {
    // Counted from the map's middle: level 0 lies at {-2940, -210}, level 1 at {-2660, -70}, and
    // 0.5 at {-2800, -140}.
    return {(level + 1) * kLevelPitch - kMapWidth / 2,
            kRoadY - kRoadSwing * std::cos(level * std::numbers::pi_v<float>)};
}

// The pivot makes `bottom` the lower edge. The picture is tiled, so the great width repeats it
// instead of stretching it.
Node AddStrip(Node map, std::string name, std::string_view picture, float bottom) {
    const Node strip = map.Art(std::move(name), picture).Pivot(0.5f, 0).At(0, bottom);
    strip.Get<Image>()->tiled = true;
    return strip.Sized(kMapWidth + 2 * kOverhang, strip->Size().y);
}

void AddFerrisWheel(Node map, float x) {
    constexpr int kCars = 8;
    constexpr float kRadius = 96;
    constexpr float kTurn = 0.5f;
    constexpr std::array kColors{palette::kPink, palette::kButter, palette::kSky, palette::kMint};

    const Node hub = map.Child("FerrisWheel").At(x, 238).Scaled(0.9f);
    const Node wheel = hub.Art("Wheel", "level_map/ferris_wheel");
    wheel.Add<UIRotate>()->offsetZ = kTurn;
    for (int car = 0; car < kCars; ++car) {
        // Steps of 45 degrees: car 0 sits at {96, 0} and car 2 at {0, 96}.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(car) / kCars;
        const Node cabin = wheel.Art("Car", "level_map/ferris_car").Tinted(kColors[car % kColors.size()]);
        // Turning against the wheel keeps it upright.
        cabin.At(kRadius * Vec2{std::cos(angle), std::sin(angle)}).Add<UIRotate>()->offsetZ = -kTurn;
    }
    // Belongs to the hub, so that it does not turn, and comes after the wheel, so that it stands
    // in front.
    hub.Art("Stand", "level_map/ferris_stand").At(0, -73);
}

void AddLandscape(Node map) {
    AddStrip(map, "Sky", "title/sky", kHorizon);
    // Begins 60 below the horizon, so that the grass laid over it covers its lower edge.
    AddStrip(map, "Hills", "title/hills", kHorizon - 60);
    const Vec2 ground{kMapWidth + 2 * kOverhang, 780};
    // Placed by its middle, 150 - 390 = -240, which puts the lower edge at -630. The meadow is
    // placed by that edge and covers the same area.
    map.Child("Grass").Tinted(kGrass).Sized(ground).At(0, kHorizon - ground.y / 2);
    AddStrip(map, "Meadow", "level_map/meadow", kHorizon - ground.y).Sized(ground);
    AddStrip(map, "Fence", "title/fence", kHorizon - 14);
    AddStrip(map, "Road", "level_map/road", kRoadY - 130);

    // Goes two levels past both ends, where the ground can still come into view.
    for (int level = -2; level <= kLevelCount + 1; ++level) {
        const float x = OnRoad(static_cast<float>(level)).x;
        // Odd levels ride high and leave room below the road, even ones ride low and leave room
        // above for the attractions. Comparing with 1 would miss level -1, whose remainder is -1.
        if (level % 2 != 0) {
            map.Art("Pond", level % 4 == 1 ? "level_map/pond" : "title/bush").At(x, -236);
            map.Art("Bush", "title/bush").At(x + 110, -410);
            continue;
        }
        map.Art("Cloud", "title/cloud").At(x + 90, level % 4 == 0 ? 320 : 400).Scaled(0.7f);
        // The attractions repeat every eight levels; 6 and -2 fall through to the tree.
        switch (level % 8) {
            case 0: map.Art("Carousel", "level_map/carousel").At(x, 205).Scaled(0.92f); break;
            case 2: AddFerrisWheel(map, x); break;
            case 4: map.Art("House", "title/house_lemon").At(x, 185).Scaled(0.7f); break;
            default: map.Art("Tree", "title/tree").At(x, 185).Scaled(0.7f);
        }
    }
}

// Call it with 0, 1, 2 and so on: button, stone and scene name are appended to three lists that
// belong together by index. `markPack` must be set before.
void AddTent(Node map, int index, MapSceneTemplate& levels) {
    const Vec2 place = OnRoad(static_cast<float>(index));
    // The middle is 158 above the road and the height 250, so the tent's foot is 33 above the
    // middle of its stone.
    const Node tent = map.Child("Tent").Sized(210, 250).At(place + Vec2{0, 158}).Touchable();
    const Node face = tent.Art("Face", Format("level_map/tent_{}", kTentColors[index % kTentColors.size()]));
    face.Art("Sign", kLevels[index].sign).At(0, 56).Sized(Vec2{kSignSize}).Get<Image>()->keepAspect = true;
    levels.buttons.emplace_back(tent.Add<Button>())->face = face;
    levels.marks.push_back(Node(levels.markPack).Art("Stone", "level_map/stone").At(place).Touchable());
    levels.sceneNames.emplace_back(kLevels[index].scene);
}

void AddAvatar(Node map, MapSceneTemplate& levels) {
    // It passes from waypoint to waypoint, and must stay in front of the tents whichever is its parent.
    const Node avatar = map.Child("Avatar").Sorted(1);
    // The hop has its own node, so that it does not interfere with the position that the path
    // gives the avatar.
    const Node hop = avatar.Child("Hop");
    hop.Add<UIJumpAnim>();
    AddShopkeeper(hop).root.Scaled(0.26f).At(0, 72);
    levels.playerMark = avatar;

    const Ref<PathMovementItem> walker = levels.Object()->Add<PathMovementItem>();
    walker->movePath = levels.Object()->Add<UIMovePath>();
    walker->movePath->moveTran = avatar;
    walker->movePath->timeArray = {1.2f};
    walker->movePath->isMoveToStartPos = walker->movePath->changeTranParent = true;
    // Stretch 0 leads from level 0 to level 1, so there is one stretch fewer than there are
    // levels.
    for (int level = 0; level + 1 < kLevelCount; ++level) {
        const Node stretch = walker->pathPackArray.emplace_back(map.Child("Stretch"));
        // Both ends are included, so neighbouring stretches meet at the same place. Step 3 after
        // level 2 gives 11 / 4 = 2.75.
        for (int step = 0; step <= kStepsALevel; ++step) {
            stretch.Child("Waypoint")
                .At(OnRoad(static_cast<float>(level * kStepsALevel + step) / kStepsALevel))
                .Add<Mark>();
        }
    }
}

/// The counter, and a chest that gives a coin for every tap.
void AddCoins(Node canvas, Node map, MapSceneTemplate& levels) {
    // Hangs from the canvas and so keeps its corner while the map scrolls; the chest belongs to
    // the map and scrolls with it.
    const Node panel = canvas.Child("Coins").Pinned(edge::kTopRight, -129, -54);
    const Node frame = panel.Panel("Frame", "ui/counter", {210, 64}, {32, 0});
    frame.Art("Coin", "ui/coin").At(-88, 0).Scaled(1.2f);
    const Ref<GoldCoinManagerOld> coins = panel.Add<GoldCoinManagerOld>();
    coins->display = frame;
    coins->coinCount = frame.Label("Value", "0", 38).Sized(140, 56).At(22, 1).Get<Text>();
    coins->displayView = levels.viewItemDisplays.emplace_back(MakePopUp(panel));

    // Stands left of the first tent, at 0.38 * 280 - 3220 = -3113.6.
    const Node chest = map.Child("Chest").Sized(130, 116).At(OnRoad(-0.62f).x, 0).Touchable();
    chest.Add<Button>()->face = chest.Art("Face", "level_map/chest");
    OnTap(chest, {coins, &GoldCoinManagerOld::TestAdd}).Add<MyButtonSound>();
}

/// Returns what scrolls, with the level chosen last in view.
Node AddScrollingMap(Node canvas, MapSceneTemplate& levels) {
    const Node view = canvas.Layer("View").Touchable();
    const Node map = view.Child("Fairground").Sized(kMapWidth, 720);
    levels.scrollRect = view.Add<ScrollView>();
    levels.scrollRect->content = map;
    levels.scrollRect->vertical = false;
    // The last index is 21, so a saved 7 gives a third of the way.
    const float last = static_cast<float>(PlayerSaveData::GetLastLevel()) / (kLevelCount - 1);
    // Has to follow the setting of the content, which the position refers to. The clamp catches a
    // saved number outside the table.
    levels.scrollRect->SetScrollPosition({std::clamp(last, 0.0f, 1.0f), 0});

    levels.scaleController = view.Add<ScaleController>();
    levels.scaleController->zoomScale = Vec3{kZoom};
    levels.targetTran = canvas.Child("ZoomTarget");
    // Sets both limits at once: `xMax` becomes 640 and `xMin` -640.
    levels.xMin = -(levels.xMax = 640);
    levels.yMin = -(levels.yMax = 100);
    return map;
}

void Build() {
    AddAdverts();
    const Node canvas = Node::RootCanvas();
    MapSceneTemplate& levels = *Node::Root("Levels").Add<MapSceneTemplate>();
    levels.BGMusic = "title";
    levels.EffectGO = Resources::Load("Particle/Star");

    const Node map = AddScrollingMap(canvas, levels);
    AddLandscape(map);
    // Stones come before tents, so that they lie beneath them.
    levels.markPack = map.Child("Stones");
    levels.buttonPack = map.Child("Tents");
    for (int index = 0; index < kLevelCount; ++index) AddTent(levels.buttonPack, index, levels);
    AddAvatar(map, levels);
    AddCoins(canvas, map, levels);

    // The tent after the one chosen last: 0 gives 1. At the end of the road there is no next one,
    // and the clamp keeps the hint on tent 21.
    const int next = std::clamp(PlayerSaveData::GetLastLevel(), 0, kLevelCount - 2) + 1;
    const Node hint = Beckon(levels.buttons[next]->Object());
    const Callback dismiss{hint, [hint] { hint->SetActive(false); }};
    for (const Ref<Button>& tent : levels.buttons) tent->onClick.Bind(dismiss);
    // The stones get their buttons here, so that a tap on one puts the hint away just as a tap on
    // a tent does.
    for (const Node stone : levels.marks) stone.Add<Button>()->onClick.Bind(dismiss);

    AddMenu(canvas, MenuExits::TitleOnly);
    AddRewardStars(canvas);
    AddBackKey(BackActionType::BackToStart);
}

}  // namespace

void AddLevelMapScene(Catalog& catalog) {
    catalog.scenes.push_back({FairgroundExit::kScene, Build});
    // This is a different class from the `GoldCoinManagerOld` that runs the counter on the map.
    catalog.templates["GoldCoinManager"] = [](Node node) { node.Add<GoldCoinManager>(); };
}

}  // namespace shop::content
