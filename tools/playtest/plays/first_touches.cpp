#include "platform/draw/graphic.h"
#include "platform/input/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_order.h"
#include "playtest/player.h"
#include "ui/pointer_relays.h"

namespace shop::playtest {
namespace {

constexpr int kFirstTaps = 3;
/// A picture larger than this share of the screen each way is a wall or a floor, which no child taps first.
constexpr float kLargestShare = 0.5f;
constexpr float kClearlyVisible = 0.5f;

/// Nothing answers a press there, or only a bounce and a sound.
bool MerelyLooksTappable(Vec2 pixel) {
    const Ref<SceneObject> target = Pointer::PressTargetAt(pixel);
    return !target || (target->Get<PointerDown>() && !target->Get<Button>());
}

/// The middles of the pictures that a small child taps first in a new place: the customer, the shopkeeper,
/// the goods and the decorations, but not the buttons.
std::vector<Vec2> PicturesToTap() {
    std::vector<PlacedGraphic> drawn;
    CollectBackToFront(Purpose::Drawing, drawn);
    const Vec2 largest = Vec2{Screen::Size()} * kLargestShare;
    std::vector<Vec2> middles;
    for (const PlacedGraphic& placed : drawn) {
        const Rect rect = Sight::ScreenRect(*placed.object);
        const Vec2 middle = rect.Centre();
        if (placed.alpha * placed.graphic->color.a < kClearlyVisible || !Sight::IsOnScreen(middle)) continue;
        if (glm::all(glm::lessThan(rect.Size(), largest)) && MerelyLooksTappable(middle))
            middles.push_back(middle);
    }
    return middles;
}

/// Once on each visit, before any sensible move; what answers must come to no harm by it.
void TapAround(Player& player) {
    const std::vector<Vec2> pictures = PicturesToTap();
    for (int tap = 0; tap < kFirstTaps && !pictures.empty(); ++tap) {
        player.Tap(pictures[player.Chance().Index(pictures.size())]);
        player.Wait(0.3);
    }
}

const Registration kFirstTouches(Play{
    .when = [](Player& player) { return player.Once("first touches"); }, .move = TapAround, .cases = {}});

}  // namespace
}  // namespace shop::playtest
