// After every frame, checks that what the scenes show stays whole and apart, on a screen of any shape.

#include <algorithm>

#include "platform/draw/text.h"
#include "playtest/player.h"
#include "ui/scale_controller.h"

namespace shop::playtest {
namespace {

constexpr float kClearlyVisible = 0.5f;
/// Pixels that keep two things from seeming to touch.
constexpr float kGap = 3;
/// The big celebrations' effects.
constexpr std::string_view kCelebrations[] = {"ConfettiCannons", "Balloons", "Fireworks"};

bool Shows(Ref<SceneObject> object) {
    return object && object->IsActive() && Sight::AlphaOf(object) >= kClearlyVisible;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

const Rect ScreenArea() {
    return {Vec2{0}, Screen::Size()};
}

void Complain(Player& player, const std::string& what) {
    if (player.Once("layout: " + what)) Log::Error(what);
}

/// Whether the oval that fills `round` keeps `gap` pixels from `box`.
bool KeepsClear(const Rect& round, const Rect& box, float gap) {
    const Vec2 centre = (round.min + round.max) / 2.0f;
    const Vec2 towardsBox = (glm::clamp(centre, box.min, box.max) - centre) / (round.Size() / 2.0f + gap);
    return glm::dot(towardsBox, towardsBox) > 1;
}

/// The customer's thought in the hall keeps clear of the count of customers above it.
void WatchHall(Player& player) {
    const Ref<SceneObject> thought = player.Find("Thought");
    if (!Shows(thought)) return;
    for (const char* part : {"Thought/Cloud", "Thought/Tail"}) {
        const Rect cloud = Sight::ScreenRect(*player.Find(part));
        for (const char* count : {"CustomerBadge", "CustomerBadge/Faces"}) {
            const Ref<SceneObject> badge = player.Find(count);
            if (Shows(badge) && !KeepsClear(cloud, Sight::ScreenRect(*badge), kGap))
                Complain(player, Format("{} touches {}", part, count));
        }
    }
}

/// A shelf's wish list stays wholly on the screen, also while it grows and shrinks.
void WatchWishList(Player& player) {
    const Ref<SceneObject> bubble = player.Find("WishList/Bubble");
    if (Shows(bubble) && !Holds(ScreenArea(), Sight::ScreenRect(*bubble)))
        Complain(player, "the wish list runs off the screen");
}

/// At the till, what only a wide screen shows is wholly in view or out of it, with the view leaning towards
/// the till or not.
void WatchTill(Player& player) {
    const Ref<SceneObject> stage = player.Find("Stage");
    if (!stage) return;
    const Ref<ScaleController> zoom = stage->Get<ScaleController>();
    const float scale = zoom->Object()->LocalScale().x;
    if (scale != zoom->normalScale.x && scale != zoom->zoomScale.x) return;
    for (const char* side : {"BasketFront", "BasketBack", "LeftSweets", "RightSweets", "Plant"}) {
        const Ref<SceneObject> prop = player.Find(side);
        if (!prop) continue;
        const Rect rect = Sight::ScreenRect(*prop);
        if (!Holds(ScreenArea(), rect) && !ScreenArea().Overlap(rect).IsEmpty())
            Complain(player, Format("the screen's edge cuts {}", side));
    }
}

/// No panel shows around the grown-ups' note about a link: its frame, close button or shield.
void WatchLinkNote(Player& player) {
    const Ref<SceneObject> note = player.Find("LinkNotice");
    if (!Shows(note)) return;
    const Ref<SceneObject> card = player.Find("LinkNotice/Card");
    Rect covered = Sight::ScreenRect(*card);
    for (const char* part : {"CloseBtn", "Shield"}) {
        if (const Ref<SceneObject> found = card->Find(part)) {
            const Rect rect = Sight::ScreenRect(*found);
            covered = {glm::min(covered.min, rect.min), glm::max(covered.max, rect.max)};
        }
    }
    for (const char* part : {"Card", "Consent", "CloseBtn", "Shield"}) {
        for (const Ref<SceneObject>& found : player.FindAll(part)) {
            if (!found->IsWithin(note) && Shows(found) && !Holds(covered, Sight::ScreenRect(*found)))
                Complain(player, Format("{} of {} shows around the note", part, found->Parent()->name));
        }
    }
}

/// A game's name that is too long for its card is shortened to fit the room that it has there.
void WatchGameNames(Player& player) {
    for (const Ref<SceneObject>& name : player.FindAll("Face/Name/Text")) {
        const Ref<Text> text = name->Get<Text>();
        if (!Shows(name) || text->text.empty()) continue;
        const Vec2 needs = text->PreferredSize();
        if (needs.x > name->Size().x || needs.y > name->Size().y)
            Complain(player, Format("the name \"{}\" runs out of its card", text->text));
    }
}

/// The evening's celebration waits until the fresh goods are in.
void WatchWarehouse(Player& player) {
    const Ref<SceneObject> basket = player.Find("Swap/Basket");
    if (!basket || !basket->IsActive()) return;
    const bool filling = std::ranges::any_of(player.FindAll("Count"), [&](Ref<SceneObject> count) {
        return count->IsWithin(basket) && Shows(count);
    });
    const bool celebrates = std::ranges::any_of(player.ActiveObjects(), [](Ref<SceneObject> object) {
        return std::ranges::any_of(kCelebrations,
                                   [&](std::string_view name) { return object->name.starts_with(name); });
    });
    if (filling && celebrates) Complain(player, "the warehouse celebrates before the fresh goods are in");
}

/// A crossed-out picture has no words, of which only a part would show beside the cross.
void WatchCrossedOut(Player& player) {
    for (const Ref<SceneObject>& cross : player.FindAll("Gone")) {
        for (const Ref<Text>& words : cross->Parent()->GetAllInChildren<Text>()) {
            if (Shows(words->Object()))
                Complain(player, Format("the words \"{}\" show beside a cross", words->text));
        }
    }
}

const Registration kLayout(std::vector<Play>{
    Play{.scene = "Map", .watch = WatchHall, .cases = {}},
    Play{.scene = "收银台", .watch = WatchTill, .cases = {}},
    Play{.scene = "Start", .watch = WatchLinkNote, .cases = {}},
    Play{.scene = "Start", .watch = WatchGameNames, .cases = {}},
    Play{.scene = "仓库", .watch = WatchWarehouse, .cases = {}},
    Play{.watch = WatchWishList, .cases = {}},
    Play{.watch = WatchCrossedOut, .cases = {}},
});

}  // namespace
}  // namespace shop::playtest
