/*
 * Draws a trolley on the move out of tweens alone. Build lays the canvas out from back to front:
 * the sun, the strips that slide to the left, and last the trolley, which drifts a little to the
 * right while its goods hop. Apart from that single drift each tween loops forever, so the picture
 * keeps moving however long the scene stays up. AddLoadingScene enters Build in the catalog under
 * "Loading".
 */
#include "content/scenes/loading/loading_scene.h"

#include "content/kit/node.h"

namespace shop::content {
namespace {

// The scene shows for less than a second, so everything is quick, and on the move from its first frame.
constexpr float kHopTime = 0.17f;
constexpr float kFloorY = -185;
constexpr float kStripWidth = 3840;

struct Passenger {
    const char* goods;
    Vec2 seat;
    float tilt;
    float hop;
};

const Passenger kPassengers[] = {
    {"菠萝", {-55, 108}, 12, 60}, {"香蕉", {35, 110}, -8, 95}, {"胡萝卜", {122, 102}, -20, 70},
    {"西瓜", {-50, 50}, 0, 22},   {"苹果", {32, 55}, 10, 36},  {"葡萄", {112, 52}, -12, 28},
};

void ToAndFro(const Tween& tween) {
    tween.SetLoops(Tween::kForever, LoopMode::BackAndForth);
}

void OnAndOn(const Tween& tween) {
    tween.SetEasing(Easing::Linear).SetLoops(Tween::kForever);
}

/// A strip that slides by one repeat of its picture in `seconds`, and is wide enough for any screen
/// meanwhile.
Node AddPassing(Node canvas, std::string name, std::string_view picture, float seconds) {
    // The size has to be read before Sized stretches the strip, or the slide would cover 3840
    // instead of one picture. As the tiles repeat, the jump back at the end of each loop doesn't
    // show.
    const Node strip = canvas.Art(std::move(name), picture);
    const Vec2 repeat = strip->Size();
    strip.Sized(kStripWidth, repeat.y).Get<Image>()->tiled = true;
    OnAndOn(Tweens::LocalMoveX(strip, -repeat.x, seconds));
    return strip;
}

void AddTrolley(Node canvas) {
    const Node trolley = canvas.Child("Trolley").At(-70, kFloorY + 160);
    Tweens::LocalMoveX(trolley, 50, 0.9f);
    trolley.Art("Shadow", "ui/shadow").At(15, -160).Sized(380, 50);
    for (const Vec2& place : {Vec2{-250, 35}, Vec2{-215, -20}, Vec2{-190, -75}}) {
        ToAndFro(Tweens::LocalMoveX(trolley.Art("Streak", "loading/streak").At(place), -300, kHopTime));
    }

    const Node body = trolley.Child("Body");
    ToAndFro(Tweens::LocalMoveY(body, 7, kHopTime / 2));
    body.Art("Back", "loading/trolley_back");
    for (const Passenger& passenger : kPassengers) {
        const Node goods = body.Art(passenger.goods, Format("goods/{}", passenger.goods))
                               .At(passenger.seat)
                               .Scaled(1.15f)
                               .Turned(passenger.tilt);
        // A higher hop takes longer, so the goods fall out of step: 0.17 + 95 / 1000 = 0.265 s for
        // the highest, 0.192 s for the lowest.
        const float time = kHopTime + passenger.hop / 1000;
        ToAndFro(Tweens::LocalMoveY(goods, passenger.seat.y + passenger.hop, time));
        ToAndFro(Tweens::LocalRotate(goods, {0, 0, -passenger.tilt}, 2 * time));
    }
    // Added after the goods, so that it covers their lower parts.
    body.Art("Front", "loading/trolley_front");

    for (const float x : {-58.0f, 108.0f}) {
        const Node wheel = trolley.Art("Wheel", "loading/wheel").At(x, -124);
        // A turn of -360 ends where it began, so Turn::Full is needed for the wheel to go all the
        // way round.
        OnAndOn(Tweens::LocalRotate(wheel, {0, 0, -360}, 0.45f, Turn::Full));
    }
}

void Build() {
    const Node canvas = Node::RootCanvas();
    canvas.Layer("Backdrop").Tinted(palette::kCream);
    OnAndOn(Tweens::LocalRotate(canvas.Art("Sun", "loading/sun"), {0, 0, -360}, 16, Turn::Full));
    AddPassing(canvas, "Shelves", "loading/shelves", 1.4f).Pivot(0.5f, 0).At(0, kFloorY + 30);
    AddPassing(canvas, "Floor", "loading/floor", 0.5f)
        .Sized(kStripWidth, 480)
        .Pivot(0.5f, 1)
        .At(0, kFloorY + 30);
    AddPassing(canvas, "Bunting", "props/bunting", 1).Pivot(0.5f, 1).Pinned(edge::kTop, 0, 0);
    AddTrolley(canvas);
}

}  // namespace

void AddLoadingScene(Catalog& catalog) {
    catalog.scenes.push_back({"Loading", Build});
}

}  // namespace shop::content
