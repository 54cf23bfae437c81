#include "playtest/monkey.h"

#include "platform/ui/draw_order.h"

namespace shop::playtest {
namespace {

constexpr int kAimingTries = 8;

Vec2 PointIn(const Rect& rect, Random& chance) {
    return {chance.Float(rect.min.x, rect.max.x), chance.Float(rect.min.y, rect.max.y)};
}

/// Mostly on something that would answer, since most of the screen would not.
Vec2 SomePlace(Player& player) {
    Random& chance = player.Chance();
    std::vector<PlacedGraphic> graphics;
    if (chance.Int(1, 4) > 1) CollectBackToFront(Purpose::Touching, graphics);
    for (int tries = 0; tries < kAimingTries && !graphics.empty(); ++tries) {
        const Vec2 pixel =
            PointIn(Sight::ScreenRect(*graphics[chance.Index(graphics.size())].object), chance);
        if (Sight::IsOnScreen(pixel) && Pointer::PressTargetAt(pixel)) return pixel;
    }
    return PointIn({Vec2{0}, Screen::Size()}, chance);
}

void Tap(Player& player) {
    player.Tap(SomePlace(player));
}

void TapAgainAndAgain(Player& player) {
    const Vec2 place = SomePlace(player);
    for (int taps = player.Chance().Int(2, 6); taps > 0; --taps) {
        player.Tap(place);
        player.Wait(player.Chance().Float(0, 0.15f));
    }
}

void TapWithinOneFrame(Player& player) {
    for (int taps = 0; taps < 2; ++taps) {
        Input::FeedDown(SomePlace(player));
        Input::FeedUp();
    }
    player.Wait(0.1);
}

void BeginDrag(Player& player) {
    const Vec2 from = SomePlace(player);
    const Vec2 to = SomePlace(player);
    const float share = std::min(player.Chance().Float(0.1f, 2), 1.0f);
    player.Down(from);
    player.MoveTo(glm::mix(from, to, share), player.Chance().Float(0.02f, 0.6f));
}

void Drag(Player& player) {
    BeginDrag(player);
    player.Up();
}

void Scrub(Player& player) {
    BeginDrag(player);
    const float radius = player.Chance().Float(20, 150);
    player.Circle(Input::PointerPosition(), radius, player.Chance().Float(0.3f, 2));
    player.Up();
}

void PressBack(Player& player) {
    player.Press(Key::Back);
}

void DisturbedDrag(Player& player) {
    constexpr std::int64_t kOtherFinger = 1;
    BeginDrag(player);
    switch (player.Chance().Int(0, 2)) {
        case 0: PressBack(player); break;
        case 1: Input::FeedFocusLost(); break;
        default: Input::FeedDown(SomePlace(player), kOtherFinger); break;
    }
    player.MoveTo(SomePlace(player));
    Input::FeedUp(kOtherFinger);
    player.Up();
}

void Stare(Player& player) {
    player.Wait(player.Chance().Float(0.1f, 3));
}

/// Wild moves alone would seldom get past a scene's first step.
void BehaveForAWhile(Player& player) {
    int moves = player.Chance().Int(1, 12);
    player.PlayUntil([&] { return moves-- == 0; });
}

struct Habit {
    int weight;
    void (*act)(Player&);
};

constexpr Habit kHabits[] = {
    {30, Tap},
    {14, TapAgainAndAgain},
    {4, TapWithinOneFrame},
    {22, Drag},
    {6, Scrub},
    {3, PressBack},
    {4, DisturbedDrag},
    {9, Stare},
    {8, BehaveForAWhile},
};

}  // namespace

void MakeWildMove(Player& player) {
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    int draw = player.Chance().Int(1, total);
    for (const Habit& habit : kHabits) {
        draw -= habit.weight;
        if (draw <= 0) return habit.act(player);
    }
}

}  // namespace shop::playtest
