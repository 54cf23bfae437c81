#include "playtest/monkey.h"

#include <algorithm>

#include "foundation/title/back_key.h"
#include "game/day/day_guard.h"
#include "game/day/sections.h"
#include "platform/ui/draw_order.h"

namespace shop::playtest {
namespace {

constexpr int kAimingTries = 8;
constexpr float kLongestSpell = 20;
constexpr float kLongestCalm = 40;
/// Going to the title drops the day. If every spell might, no evening would ever be reached.
constexpr int kSpellsToOneThatMayLeave = 20;
constexpr std::string_view kWaysOut[] = {"HomeBtn", "LeaveBtn", "QuitBtn", "Quit"};
/// Where a small child puts whatever it has picked up: on a customer, or into a basket or a bag.
constexpr std::string_view kWhereThingsGo[] = {"Looks", "Basket", "Bag"};
constexpr int kDragsToOneOntoACustomer = 4;
/// Now and then a spell runs as on a computer that is slow for a while, in frames as long as this.
constexpr int kSpellsToOneInSlowFrames = 3;
constexpr float kSlowestFrame = 0.1f;

Vec2 PointIn(const Rect& rect, Random& chance) {
    return {chance.Float(rect.min.x, rect.max.x), chance.Float(rect.min.y, rect.max.y)};
}

/// One spell of wild moves.
class Monkey {
public:
    explicit Monkey(Player& player)
        : player_(player),
          chance_(player.Chance()),
          mayLeave_(chance_.Int(1, kSpellsToOneThatMayLeave) == 1),
          absorbed_(!mayLeave_ && chance_.Int(0, 1) == 0) {}

    void Move() {
        static constexpr std::pair<int, void (Monkey::*)()> kHabitsInPercent[] = {
            {18, &Monkey::Tap},
            {8, &Monkey::TapAPicture},
            {15, &Monkey::TapAgainAndAgain},
            {5, &Monkey::TapWithinOneFrame},
            {16, &Monkey::Drag},
            {8, &Monkey::Flick},
            {6, &Monkey::Scrub},
            {3, &Monkey::PressBack},
            {3, &Monkey::UseMenu},
            {8, &Monkey::DisturbedDrag},
            {9, &Monkey::Stare},
            {1, &Monkey::CloseWindow}};
        int draw = chance_.Int(1, 100);
        for (const auto& [percent, habit] : kHabitsInPercent) {
            draw -= percent;
            if (draw <= 0) return (this->*habit)();
        }
    }

private:
    /// Mostly on something that would answer, since most of the screen would not; or, aiming at what is
    /// drawn, on any picture, as a child taps whatever looks as if it might answer.
    Vec2 SomePlace(Purpose aim = Purpose::Touching) {
        std::vector<PlacedGraphic> graphics;
        if (chance_.Int(1, 4) > 1) CollectBackToFront(aim, graphics);
        for (int tries = 0;; ++tries) {
            const bool aiming = !graphics.empty() && tries < kAimingTries;
            const Vec2 pixel =
                PointIn(aiming ? Sight::ScreenRect(*graphics[chance_.Index(graphics.size())].object)
                               : Rect{Vec2{0}, Screen::Size()},
                        chance_);
            const Ref<SceneObject> target = Pointer::PressTargetAt(pixel);
            if (!Sight::IsOnScreen(pixel) || (aiming && aim == Purpose::Touching && !target)) continue;
            if (mayLeave_ || !target || std::ranges::count(kWaysOut, target->name) == 0) return pixel;
        }
    }

    void Tap() { player_.Tap(SomePlace()); }

    void TapAPicture() { player_.Tap(SomePlace(Purpose::Drawing)); }

    void TapAgainAndAgain() {
        const Vec2 place = SomePlace();
        for (int taps = chance_.Int(2, 6); taps > 0; --taps) {
            player_.Tap(place);
            player_.Wait(chance_.Float(0, 0.15f));
        }
    }

    void TapWithinOneFrame() {
        for (int taps = 0; taps < 2; ++taps) {
            Input::FeedDown(SomePlace());
            Input::FeedUp();
        }
        player_.Wait(0.1);
    }

    /// On a customer, a basket or a bag, when one is in view.
    Vec2 WhereThingsGo() {
        Refs<SceneObject> places;
        for (const std::string_view name : kWhereThingsGo) {
            for (const Ref<SceneObject>& place : Sight::FindAll(name)) {
                if (Sight::Sees(place)) places.push_back(place);
            }
        }
        if (places.empty()) return SomePlace();
        return PointIn(Sight::ScreenRect(*places[chance_.Index(places.size())]), chance_);
    }

    /// Where a drag starts and where it is let go: now and then on a customer, a basket or a bag, and often
    /// short of where it was heading.
    std::pair<Vec2, Vec2> Way() {
        const Vec2 from = SomePlace();
        const Vec2 to = chance_.Int(1, kDragsToOneOntoACustomer) == 1 ? WhereThingsGo() : SomePlace();
        return {from, glm::mix(from, to, std::min(chance_.Float(0.1f, 2), 1.0f))};
    }

    void BeginDrag() {
        const auto [from, to] = Way();
        player_.Down(from);
        player_.MoveTo(to, chance_.Float(0.02f, 0.6f));
    }

    /// Half the time the last moves and the lifting come within one frame.
    void Drag() {
        const auto [from, to] = Way();
        player_.Down(from);
        if (chance_.Int(0, 1) == 0) {
            player_.MoveTo(to, chance_.Float(0.02f, 0.6f));
            return player_.Up();
        }
        player_.MoveTo(glm::mix(from, to, chance_.Float(0, 0.8f)), chance_.Float(0, 0.4f));
        player_.LiftAt(to, chance_.Int(1, 3));
    }

    /// Down, along and up within one frame.
    void Flick() {
        const auto [from, to] = Way();
        player_.Flick(from, to, chance_.Int(1, 3));
    }

    void Scrub() {
        BeginDrag();
        const float radius = chance_.Float(20, 150);
        player_.Circle(Input::PointerPosition(), radius, chance_.Float(0.3f, 2));
        player_.Up();
    }

    void PressBack() {
        if (absorbed_) return;
        const auto key = Sight::Find<BackBtnAction>();
        if (!mayLeave_ && key && key->backActionType == BackActionType::BackToStart) return;
        player_.Press(Key::Back);
        AnswerIfAsked("QuitBtn");
    }

    /// Takes one of the ways out that the open menu shows. Home is one only where it would ask first, unless
    /// the spell may leave.
    void UseMenu() {
        if (absorbed_) return;
        player_.TryTap("Menu/OpenBtn");
        player_.Wait(chance_.Float(0, 0.8f));
        std::vector<std::string_view> exits;
        for (const std::string_view exit : {"Menu/MapBtn", "Menu/FairgroundBtn", "Menu/HomeBtn"}) {
            if (player_.Touchable(exit)) exits.push_back(exit);
        }
        if (!mayLeave_ && !IsDayAtStake()) std::erase(exits, "Menu/HomeBtn");
        if (exits.empty()) return;
        const std::string_view exit = exits[chance_.Index(exits.size())];
        player_.TryTap(exit);
        if (exit == "Menu/HomeBtn") AnswerIfAsked("LeaveBtn");
    }

    static bool IsDayAtStake() {
        const Ref<SupermarketGameManager> day = SupermarketGameManager::mInstance();
        return day && day->IsDayAtStake();
    }

    /// Stays, or in a spell that may, leaves by `wayOut` half the time; or lets the question be.
    void AnswerIfAsked(std::string_view wayOut) {
        player_.Wait(chance_.Float(0.3f, 1));
        const Ref<DayGuard> guard = Sight::Find<DayGuard>();
        if (!guard || !guard->question->isShowing() || chance_.Int(0, 3) == 0) return;
        player_.TryTap(mayLeave_ && chance_.Int(0, 1) == 0 ? wayOut : "StayBtn");
    }

    void DisturbedDrag() {
        constexpr std::int64_t kOtherFinger = 1;
        BeginDrag();
        switch (chance_.Int(0, 2)) {
            case 0: PressBack(); break;
            case 1: player_.DisturbWindow(); break;
            default: Input::FeedDown(SomePlace(), kOtherFinger); break;
        }
        player_.MoveTo(SomePlace());
        Input::FeedUp(kOtherFinger);
        player_.Up();
    }

    void Stare() { player_.Wait(chance_.Float(0.1f, 3)); }

    void CloseWindow() {
        if (mayLeave_) player_.Restart();
    }

    Player& player_;
    Random& chance_;
    bool mayLeave_;
    bool absorbed_;  ///< Keeps off the back key and the menu, which would end most visits within seconds.
};

/// Half the time it stops as the next scene opens, so that the short scenes get their share.
void BehaveForAWhile(Player& player) {
    const double end = player.Seconds() + player.Chance().Float(0, kLongestCalm);
    player.PlayUntil([&] { return player.Seconds() >= end; });
    if (player.Chance().Int(0, 1) == 0) return;
    const std::size_t visits = player.Visited().size();
    player.PlayUntil(
        [&] { return player.Visited().size() > visits || player.Seconds() >= end + kLongestCalm; });
}

std::string Whereabouts() {
    using Day = SupermarketGameManager;
    std::string scene = Scene::Name();
    const Ref<Day> day = Day::mInstance();
    if (!day || scene == "Loading" || scene == "Start") return scene;
    if (day->currentPartIndex >= Day::kSummary) return scene + " evening";
    if (day->currentPartIndex < Day::kTrading) return scene + " QingJie";
    return scene + (day->customerActionType < Day::CustomerActionTypeEnum::BuHuo ? " GouWu" : " BuHuo");
}

}  // namespace

Case SomeSavedGame(std::uint32_t seed) {
    Random chance(seed);
    if (chance.Int(0, 3) == 0) return {};
    Case saved{.prefs = {{"goldCoin", chance.Int(0, 1500)}, {"tianShu", chance.Int(1, 30)}}};
    for (const Section& section : Section::All())
        saved.prefs.emplace(section.levelKey, chance.Int(0, Section::kTopLevel));
    return saved;
}

/// Some spells, wild or calm, in long frames.
void SlowDownNowAndThen(Player& player) {
    Random& chance = player.Chance();
    const bool slow = chance.Int(1, kSpellsToOneInSlowFrames) == 1;
    player.SlowDown(slow ? std::optional<double>(chance.Float(1.0f / 30, kSlowestFrame)) : std::nullopt);
}

void GoWild(Player& player, double seconds, TimeSpent& spent) {
    while (seconds > 0) {
        player.ReturnToFirstScene();
        SlowDownNowAndThen(player);
        Monkey monkey(player);
        // The hall comes between any two scenes, and would otherwise get most of the time.
        const float longest = Scene::Name() == "Map" ? kLongestSpell / 3 : kLongestSpell;
        for (const double end = player.Seconds() + player.Chance().Float(1, longest);
             player.Seconds() < end;) {
            double& here = spent[Whereabouts()];
            const double start = player.Seconds();
            monkey.Move();
            here += player.Seconds() - start;
            seconds -= player.Seconds() - start;
        }
        SlowDownNowAndThen(player);
        BehaveForAWhile(player);
    }
    player.SlowDown(std::nullopt);
}

}  // namespace shop::playtest
