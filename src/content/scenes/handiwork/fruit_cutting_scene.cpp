/*
 * Builds the fruit-cutting game: four levels, run by one manager, in which the same two strokes
 * turn a whole fruit into slices for a salad. A fruit gets three overlapping pictures (whole,
 * halves, slices), and every stroke gets a slide and a knife path. Finishing the slide turns the
 * knife, and the end of the path cross-fades one picture into the next. When a fruit is done, two
 * slices glide into the bowl. The levels share one knife and one salad, which must exist before
 * the levels are put together.
 */
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/scenes/handiwork/handiwork_scenes.h"
#include "content/scenes/handiwork/worktop.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/fruit_cutting/fruit_cutting.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

constexpr float kStrokeTime = 0.6f;
constexpr float kPartingTime = 0.15f;
constexpr float kLookingTime = 0.7f;
constexpr float kKnifeTurnTime = 0.2f;
constexpr float kKnifeRestAngle = 8;
constexpr Vec2 kKnifeRest{395, 45};
constexpr Vec2 kBowl{-475, -65};

struct Fruit {
    const char* name;
    // Counted from the bowl's position; the two slices differ in the sign of x alone.
    Vec2 inBowl;  ///< Where its first slice ends up; the second lies opposite.
};

struct Cut {
    Vec2 from;
    Vec2 to;
    float knifeAngle;
};

/// Down through the whole fruit, then across both halves.
constexpr Cut kCuts[] = {{{0, 148}, {0, -148}, 0}, {{-225, 0}, {225, 0}, 90}};

struct Kitchen {
    Node levels;
    // Holds the helpings outside the levels, so that slices in the bowl do not depend on their
    // level staying visible.
    Node salad;
    Node knife;
    // A node of its own, because the knife itself moves about and cannot mark its resting place.
    Node knifeRest;
};

// Returns the stages in the order they are shown, which `AddCut` relies on. One picture serves for
// both halves and one for all four slices, so turning tells them apart: the upper slices stand at
// 184 and 176 degrees, the lower ones at -4 and 4.
Refs<SceneObject> AddStages(Node fruit, const std::string& pictures) {
    const Node whole = fruit.Art("Whole", pictures + "_whole").At(0, 10);
    const Node halves = fruit.Child("Halves");
    const Node slices = fruit.Child("Slices");
    for (const float side : {-1.0f, 1.0f}) {
        halves.Art("Half", pictures + "_half").At(side * 135, 0).Turned(side * -6);
        slices.Art("Slice", pictures + "_slice").At(side * 135, 80).Turned(180 - side * 4);
        slices.Art("Slice", pictures + "_slice").At(side * 135, -80).Turned(side * 4);
    }
    return {whole, halves, slices};
}

// Call it in the order of the strokes, since it takes its stage from the number already added: the
// first leads from stage 0 to 1, the second from 1 to 2. `DisplayArray` must hold one stage more
// than there are cuts.
void AddCut(const Kitchen& kitchen, Node level, Lv2QieShuiGuoItemCtrl& control, const Cut& cut) {
    // With a middle point the arrows come without a track, which would hide the fruit.
    const Ref<ArrowOrbitBtn> arrows = GuidedSlide(level, {cut.from, (cut.from + cut.to) * 0.5f, cut.to});
    // The knife stops a fifth of the way beyond the middle, though the arrows go right across: the
    // first stroke runs from y 148 to -29.6, the second from x -225 to 45.
    const Ref<UIMovePath> path = ToolPath(level, {cut.from, cut.to * 0.2f}, kStrokeTime);
    const Node knife = kitchen.knife;
    path->moveTran = knife;
    arrows->finishEvent.Bind({knife, [knife, angle = cut.knifeAngle] {
                                  Tweens::LocalRotate(knife, {0, 0, angle}, kKnifeTurnTime);
                                  // 0.2 + 0.6 / 2 = 0.5, which is the knife's turn plus half its
                                  // stroke.
                                  MyPlaySound::Play("cut", kKnifeTurnTime + kStrokeTime / 2);
                              }});
    path->finEvent.Bind({knife, [knife] {
                             Tweens::LocalRotate(knife, {0, 0, kKnifeRestAngle}, kKnifeTurnTime);
                         }});
    // The pieces part with the stroke, so that the child sees them before the level fades to black.
    const std::size_t stage = control.BtnArray.size();
    path->finEvent.Bind(
        {knife, [before = control.DisplayArray[stage], after = control.DisplayArray[stage + 1]] {
             MyUGUI::Fade(before, 0, kPartingTime);
             MyUGUI::Fade(after, 1, kPartingTime);
         }});
    // Slide and path are pushed together, so that they share an index. This has to follow the
    // lookup above, which reads the size before it grows.
    control.BtnArray.push_back(arrows);
    control.movePathArray.push_back(path);
}

/// Two slices that glide from the board into the bowl.
Callback AddHelping(const Kitchen& kitchen, const std::string& pictures, Vec2 inBowl) {
    // Begins where the fruit's lower two slices lie, and stays inactive until the fruit is done.
    const Node helping = kitchen.salad.Child("Helping").Inactive();
    const Ref<Lv2QiaoKeLiFangRuAnim> placing = helping.Add<Lv2QiaoKeLiFangRuAnim>();
    for (const float side : {-1.0f, 1.0f}) {
        const Node slice = helping.Art("Slice", pictures + "_slice").At(side * 135, -80);
        // With the apple's x of 42 the slices lean by 21 degrees, to 201 on the left and 159 on
        // the right.
        placing->items.push_back(slice.Scaled(0.45f).Turned(180 - side * inBowl.x * 0.5f));
        // The apple's {42, 72} leads to {-517, 7} and {-433, 7}.
        placing->posArray.push_back(helping.Child("Place").At(kBowl + inBowl * Vec2{side, 1}));
    }
    return {placing, [placing] {
                placing->Object()->SetActive(true);
                placing->Play();
            }};
}

Ref<Lv2QieShuiGuoCtrl> AddLevel(const Kitchen& kitchen, std::initializer_list<Fruit> fruits) {
    const Node level = kitchen.levels.Child("Level");
    const Ref<Lv2QieShuiGuoCtrl> levelControl = level.Add<Lv2QieShuiGuoCtrl>();
    for (const Fruit& fruit : fruits) {
        // The name has to match the picture files, as `_whole`, `_half` and `_slice` are added to
        // it.
        const std::string pictures = Format("fruit_cutting/{}", fruit.name);
        const Node item = level.Child(fruit.name);
        // The slices lie there for a moment before they go.
        MakePopUp(item)->delayTime = 0.4f;
        const Ref<Lv2QieShuiGuoItemCtrl> control = item.Add<Lv2QieShuiGuoItemCtrl>();
        // Must come before the cuts, which look up their stages here.
        control->DisplayArray = AddStages(item, pictures);
        control->dao = kitchen.knife;
        control->defPos = kitchen.knifeRest;
        control->animTime = kStrokeTime + kLookingTime;
        for (const Cut& cut : kCuts) AddCut(kitchen, level, *control, cut);
        control->finEvent.Bind(AddHelping(kitchen, pictures, fruit.inBowl));
        levelControl->itemCtrls.push_back(control);
    }
    return levelControl;
}

void Build() {
    const Node canvas = Node::RootCanvas();
    AddWorktop(canvas, {.room = {.wall = Wall::Tiles,
                                 .wallColor = paint::kLemon,
                                 .floor = Floor::Diamonds,
                                 .floorColor = paint::kMint},
                        .onlooker = "rabbit",
                        .onShelf = {"菠萝", "葡萄", "梨", "桃"}});
    AddStanding(canvas, "goods/香蕉", {-510, 20}, 1.25f);
    AddStanding(canvas, "goods/草莓", {-405, 30}, 0.8f);
    AddStanding(canvas, "goods/碗", {545, -10}, 1.2f);

    const Node work = canvas.Child("Work").At(kWorkCentre);
    work.Art("Board", "handiwork/board");
    work.Art("Napkin", "fruit_cutting/napkin").At(kKnifeRest + Vec2{10, -60}).Turned(4);
    work.Art("BowlBack", "fruit_cutting/bowl_back").At(kBowl);
    // Levels and salad come after the back of the bowl and before its front, so that slices in the
    // bowl lie between the two.
    Kitchen kitchen{.levels = work.Child("Levels"),
                    .salad = work.Child("Salad"),
                    .knife = {},
                    .knifeRest = work.Child("KnifeRest").At(kKnifeRest)};
    work.Art("BowlFront", "fruit_cutting/bowl_front").At(kBowl);
    // Made last, to be drawn over fruit and bowl, but before the levels, because `AddLevel` hands
    // the knife to every control.
    kitchen.knife =
        work.Art("Knife", "fruit_cutting/knife").Pivot(0.5f, 0.68f).At(kKnifeRest).Turned(kKnifeRestAngle);

    const Ref<UniversalGameManager> game = work.Add<UniversalGameManager>();
    game->part1Ctrl = AddLevel(kitchen, {{"apple", {42, 72}}});
    game->part2Ctrl = AddLevel(kitchen, {{"orange", {76, 48}}, {"kiwi", {24, 52}}});
    game->part3Ctrl = AddLevel(kitchen, {{"dragon_fruit", {64, 28}}});
    game->part4Ctrl = AddLevel(kitchen, {{"watermelon", {30, 18}}});
    AddSideGameFrame(canvas);
    StartSoon({game, &UniversalGameManager::Play});
}

}  // namespace

void AddFruitCuttingScene(Catalog& catalog) {
    catalog.scenes.push_back({"FruitCutting", Build});
}

}  // namespace shop::content
