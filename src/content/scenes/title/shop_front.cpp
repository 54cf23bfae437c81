/*
 * Puts together the picture of the shop and its street, from back to front, since what is added
 * later is drawn over what came before. AddStreet makes the sky, the hills and the houses, and
 * AddShopFront the shop with its balloons, customers, trolley and shopkeeper, so on a shared
 * canvas the street has to come first. Standing places things by their feet, Rocking and Drift
 * keep them moving, and BringToLife makes a figure sway and answer to taps.
 */
#include "content/scenes/title/shop_front.h"

#include <array>

#include "content/kit/customer_figure.h"
#include "content/kit/room.h"
#include "content/kit/shopkeeper.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/timed_anims.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

using namespace palette;

constexpr float kGroundY = -140;  ///< Where the buildings meet the pavement.
constexpr float kFeetY = -276;    ///< Of those who stand on it.
constexpr Color kGrass = Color::Hex(0x9bd97c);

// With the pivot at the foot, a later turn swings the node about the point where it stands, and
// scaling leaves that point in place.
Node Standing(Node node, float x, float y) {
    return node.Pivot(0.5f, 0).At(x, y);
}

// The node is first turned to `to`, so it already has one of the two end poses before the
// animation runs. It turns about its pivot, which should therefore be set as well.
Node Rocking(Node node, float from, float to, float seconds) {
    const Ref<UILoopRotateAnim> rock = node.Turned(to).Add<UILoopRotateAnim>();
    rock->angle1 = {0, 0, from};
    rock->angle2 = {0, 0, to};
    rock->m_duration = seconds;
    return node;
}

void Drift(Node node, Vec2 reach, float seconds) {
    const Ref<UIMoveAnim> drift = node.Add<UIMoveAnim>();
    drift->OffsetX = reach.x;
    drift->OffsetY = reach.y;
    drift->timeMin = seconds;
    // The spread in time, 7 to 9.8 seconds for the clouds, keeps them from moving in step.
    drift->timeMax = 1.4f * seconds;
    // Neighbours set off in opposite directions. This reads the node's place among its siblings,
    // so it must already have its parent.
    drift->StartLeft = node->SiblingIndex() % 2 == 0;
}

void AddSky(Node street) {
    const Node sky = street.Child("Sky").Tinted(kSky);
    // Spans the width of the screen and its upper half, plus 140 units below the middle, so that
    // the sky meets the ground at any screen size.
    sky->rect = {edge::kLeft, edge::kTopRight, edge::kTop, {0, -kGroundY}};
    AddTiledRow(street, "Haze", "title/sky", kGroundY);

    // Rays and face are separate children because the rays spin while the face rocks.
    const Node sun = street.Child("Sun").At(432, 282).Scaled(0.74f);
    sun.Art("Rays", "title/sun_rays").Add<UIRotate>()->offsetZ = 1;
    Rocking(sun.Art("Face", "title/sun"), -6, 6, 2);

    struct Cloud {
        Vec2 place;
        float scale;
    };
    const Cloud clouds[] = {{{-430, 290}, 0.7f}, {{590, 200}, 0.7f}, {{-720, 190}, 1},   {{750, 290}, 0.9f},
                            {{-250, 420}, 1},    {{230, 430}, 0.7f}, {{-520, 130}, 0.5f}};
    for (const auto& [place, scale] : clouds) {
        // Smaller clouds move less, as if they were farther away: 46 units at full size, 23 at
        // half.
        Drift(street.Art("Cloud", "title/cloud").At(place).Scaled(scale), {46 * scale, 5}, 7);
    }
}

/// Sways on its feet, and bounces with a sound when tapped.
void BringToLife(Node figure, float seconds, const char* sound) {
    // The sway goes on the parent, whose origin is at the feet, and the spring on the figure, so
    // the two never animate the same node. The figure thus needs a parent of its own that nothing
    // else stands on.
    Rocking(figure->Parent(), -1.5f, 1.5f, seconds);
    figure.Touchable().Add<Button>()->onClick.Bind({figure, [figure, sound] {
                                                        MyPlaySound::Play(sound, 0);
                                                        MyUGUI::Spring(figure, 0.2f);
                                                    }});
}

/// A spot on the pavement; what stands on it has its feet at zero.
Node AddSpot(Node front, std::string name, float x, float scale) {
    return front.Child(std::move(name)).At(x, kFeetY).Scaled(scale);
}

void AddCustomers(Node front) {
    struct Customer {
        const char* animal;
        const char* arms;
        float x;
    };
    const Customer customers[] = {
        {"panda", "bag", -508}, {"bear", "empty", -346}, {"rabbit", "basket", 186}, {"cat", "empty", 346}};
    // Raised before it is used, so the four get 0.93, 1.06, 1.19 and 1.32. The same number
    // stretches the time between blinks and sets the seconds of the sway.
    float pace = 0.8f;
    for (const auto& [animal, arms, x] : customers) {
        const std::string folder = Format("customers/{}", animal);
        const Node body = AddSpot(front, animal, x, 0.72f).Art("Figure", folder + "/body").At(0, 148);
        // Each at its own pace, or all four would blink as one.
        pace += 0.13f;
        AddBlinkingEyes(body, folder).Get<UIFrameAnim>()->time *= pace;
        // A child of the body, so that the arms bounce with it, and added after the eyes.
        body.Art("Arms", Format("{}/arms_{}", folder, arms));
        BringToLife(body, pace, "hello");
    }
}

void AddTrolley(Node front) {
    // Raised by half its height of 320, so its lower edge is at the spot's origin, on the
    // pavement. The node has no picture of its own, and its size is what gives a tap something to
    // hit.
    const Node trolley = AddSpot(front, "Trolley", 510, 0.5f).Child("Figure").At(0, 160).Sized(360, 320);
    trolley.Art("Shadow", "ui/shadow").At(15, -160).Sized(340, 44);
    // The goods go in between the back and the front, so that they seem to lie in the trolley.
    trolley.Art("Back", "loading/trolley_back");
    trolley.Art("Pineapple", "goods/菠萝").At(-50, 84).Scaled(1.4f).Turned(12);
    trolley.Art("Carrot", "goods/胡萝卜").At(116, 80).Scaled(1.3f).Turned(-16);
    trolley.Art("Melon", "goods/西瓜").At(34, 66).Scaled(1.3f);
    trolley.Art("Front", "loading/trolley_front");
    for (const float x : {-58.0f, 108.0f}) trolley.Art("Wheel", "loading/wheel").At(x, -124);
    BringToLife(trolley, 1.6f, "boing");
}

void FillWindow(Node shop, float middle, const std::array<const char*, 8>& goods) {
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Two rows of four, centred on `middle`: the columns are at -75, -25, 25 and 75 from it.
        // Item 5 is in the second column of the lower row, at (middle - 25, -75).
        const Vec2 place{middle - 75 + 50.0f * (i % 4), i < 4 ? -15 : -75};
        shop.Art("Goods", Format("goods/{}", goods[i])).At(place).Scaled(0.48f);
    }
}

// `side` is -1 for the left and 1 for the right, and mirrors both the place and the lean.
void AddBalloons(Node front, float side, const std::array<Color, 3>& colors) {
    float lean = 10;
    for (const Color& color : colors) {
        const Node balloon = front.Art("Balloon", "effects/balloon").Tinted(color).Scaled(0.85f);
        // The three share one x and fan outwards: they lean about 10, 32 and 54 degrees and swing
        // 4 to either side. Those that lean further stand a little lower and rock more slowly.
        Rocking(Standing(balloon, side * 384, 92 - lean / 3), -side * (lean - 4), -side * (lean + 4),
                1.3f + lean / 60);
        lean += 22;
    }
}

}  // namespace

void AddStreet(Node canvas) {
    // The tint fills the whole layer, so grass shows wherever no other picture covers it.
    const Node street = canvas.Layer("Street").Tinted(kGrass);
    AddSky(street);
    AddTiledRow(street, "Hills", "title/hills", kGroundY);
    AddTiledRow(street, "Fence", "title/fence", kGroundY);
    AddTiledRow(street, "Pavement", "title/street", kGroundY - 360);
    for (const float side : {-1.0f, 1.0f}) {
        const char* house = side < 0 ? "title/house_pink" : "title/house_lemon";
        Standing(street.Art("House", house), side * 690, kGroundY - 4);
        Rocking(Standing(street.Art("Tree", "title/tree"), side * 486, kGroundY - 14).Scaled(0.85f), -1, 1,
                2);
        Standing(street.Art("Bush", "title/bush"), side * 812, kGroundY - 10);
    }
}

void AddShopFront(Node canvas) {
    const Node front = canvas.Child("ShopFront");
    // Added before the shop, which therefore hides whatever part of the balloons it overlaps.
    AddBalloons(front, -1, {kButter, kPink, kSky});
    AddBalloons(front, 1, {kGrape, kOrange, kMint});
    front.Art("Shadow", "ui/shadow").At(0, kGroundY - 10).Sized(860, 36);
    const Node shop = Standing(front.Art("Shop", "title/shop"), 0, kGroundY - 12);
    FillWindow(shop, -223, {"苹果", "香蕉", "葡萄", "草莓", "西兰花", "胡萝卜", "西瓜", "梨"});
    FillWindow(shop, 223, {"糖果1", "yinliao1", "冰淇凌", "yinliao5", "披萨", "糖果4", "薯条", "yinliao8"});
    // Goes on after the goods in both windows, so that it hangs in front of them.
    shop.Art("Awning", "title/awning").At(0, 34);

    AddCustomers(front);
    AddTrolley(front);
    BringToLife(AddShopkeeper(AddSpot(front, "Shopkeeper", -182, 0.5f)).root.At(0, 280), 1.1f, "boing");
}

}  // namespace shop::content
