/*
 * Builds a castle in the puzzle scene, checks that it is saved and comes back, and in a second
 * case fills the area with parts up to its limit. Build reads its next step from the number of
 * parts standing, so it can pick up from a building that is already there. Saved and present
 * buildings are compared as one text, in which each part's Save() ends with a bar. Failed checks
 * are logged through Expect and the play goes on.
 */
#include <algorithm>
#include <cmath>

#include "game/minigames/puzzle/puzzle_ctrl.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

struct Placing {
    const char* button;
    Vec2 place;  ///< From the middle of the building area.
};

// The order matters: Build uses the number of parts present as the index of the next one. With two
// parts there, the next is ArchBtn at (135, 5).
constexpr Placing kCastle[] = {
    {"DoorBtn", {0, 20}},     {"WallBtn", {-130, 0}}, {"ArchBtn", {135, 5}},    {"WindowBtn", {-130, 85}},
    {"TowerBtn", {140, 110}}, {"ClockBtn", {0, 130}}, {"SpireBtn", {140, 232}}, {"RoofBtn", {0, 220}},
};

// Parts marked as deleted can still be among the children, so they are dropped here to keep the
// counts right.
Refs<PuzzleItem> Parts() {
    Refs<PuzzleItem> parts = PuzzleCtrl::Instance()->factoryArea->GetAllInChildren<PuzzleItem>();
    std::erase_if(parts, [](Ref<PuzzleItem> part) { return part->IsDeleted(); });
    return parts;
}

void Expect(bool holds, std::string_view what) {
    if (!holds) Log::Error(Format("the puzzle: {}", what));
}

/// Each control is followed by the one that undoes it.
void TryEveryControl(Player& player, Ref<OperatingArmCtrl> arm) {
    const Ref<SceneObject> copy = arm->dragItem->Object();
    // The scale shows a change of size and the height of the right-hand direction a change of
    // tilt, so one distance covers both kinds of control.
    const auto measures = [copy] { return Vec2{copy->LocalScale().x, copy->Right().y}; };
    const auto expectChange = [&](const std::function<void()>& gesture) {
        const Vec2 before = measures();
        gesture();
        player.Wait(0.2);
        Expect(glm::distance(measures(), before) > 0.05f, "a control did nothing");
    };
    // The keys come in pairs that undo each other, and each press must change the part by itself.
    // A pair that cancels out is therefore still noticed.
    for (const Key key : {Key::W, Key::S, Key::A, Key::D}) expectChange([&] { player.Press(key); });
    for (const char* name : {"BiggerBtn", "TurnLeftBtn"}) expectChange([&] { player.TryTap(name); });
    player.Shot("adjusting");
    for (const char* name : {"SmallerBtn", "TurnRightBtn"}) expectChange([&] { player.TryTap(name); });
    for (const Vec2& to : {Vec2{90, -90}, {0, -120}}) {
        expectChange([&] { player.TryDrag(arm->rotateBtn->Object(), Spot(arm->hand, to)); });
    }
}

void ThrowAPartAway(Player& player) {
    // The new part is dragged from the palette straight to the can, so the count must end where it
    // began, at 2 when Build calls this.
    const std::size_t before = Parts().size();
    player.Down(player.Find("WallBtn"));
    player.MoveTo(Spot(player.Find("TrashCan"), {20, 90}), 0.6);
    player.Wait(0.3);
    player.Shot("trash");
    player.Up();
    player.Wait(1.2);
    Expect(Parts().size() == before, "the trash can left a part, or took another");
}

void CheckLoaded(Player& player) {
    player.Wait(1);
    player.Shot("loaded");
    std::string standing;
    // Only firm parts are joined, in the order Parts gives them. The same parts in another order
    // would not match the saved text.
    for (const Ref<PuzzleItem>& part : Parts()) standing += part->isFirm ? part->Save() + "|" : "";
    Expect(standing == Prefs::GetText("Puzzle"), "the building did not come back as it was saved");
}

void Build(Player& player) {
    const Ref<PuzzleCtrl> puzzle = PuzzleCtrl::Instance();
    const Ref<OperatingArmCtrl> arm = puzzle->operatingArmCtrl;
    // More than one visit means there may be a saved building to compare with.
    const bool cameBack = player.Visited().size() > 1;
    if (player.CanTouch(player.Find("NextBtn"))) {
        // One bar ends each saved part, so eight parts need eight bars.
        Expect(std::ranges::count(Prefs::GetText("Puzzle"), '|') == std::ssize(Parts()),
               "not every part was saved");
        player.Wait(1.5);
        player.Shot("victory");
        // AgainBtn on the first visit brings the scene up once more, which lets the saved building
        // be checked. NextBtn then leaves.
        player.TryTap(cameBack ? "NextBtn" : "AgainBtn");
        return;
    }
    // Nothing is done until the palette can be touched.
    if (!player.CanTouch(player.Find("DoorBtn"))) return;
    if (player.Once("a first look")) {
        // Outside a case, the monkey may have built on it already.
        if (cameBack && player.CurrentCase().finished) CheckLoaded(player);
        player.Wait(3.2);
        player.Shot("start");
    }

    const std::size_t count = Parts().size();
    if (arm->isActive) {
        player.Wait(0.3);
        // Tried while the arm still holds a part, because the controls act on the arm's dragItem.
        // PutDownBtn follows in the same call.
        if (count == 3 && player.Once("the controls")) TryEveryControl(player, arm);
        player.TryTap("PutDownBtn");
    } else if (count == 2 && player.Once("the trash can")) {
        ThrowAPartAway(player);
    } else if (count < std::size(kCastle)) {
        const auto& [button, place] = kCastle[count];
        // On somebody else's building that place may be in the air, whereas a tapped part always stands.
        if (player.Once(button)) {
            // If this drag adds no part, the count stays the same and the next call taps the
            // button instead.
            player.TryDrag(player.Find(button), Spot(puzzle->factoryArea, place), 1);
        } else {
            player.TryTap(button);
        }
    } else if (!puzzle->nextBtnIsShow) {
        // All the castle's parts are there but the way on is not shown, so another window is added
        // and the next call looks again.
        player.TryTap("WindowBtn");
    } else {
        player.Shot("built");
        player.TryTap("DoneBtn");
    }
    player.Wait(0.7);
}

void Watch(Player& player) {
    // The loading test comes first, so "arrival" is not used up before the scene is there. Unlike
    // CheckLoaded, this compares all the parts, firm or not.
    if (SceneLoader::IsLoading() || !player.Once("arrival")) return;
    std::string loaded;
    for (const Ref<PuzzleItem>& part : Parts()) loaded += part->Save() + "|";
    Expect(loaded == Prefs::GetText("Puzzle"), "the parts are not those that were saved");
}

// A heap of parts, as a child makes who taps the palette again and again, until it is full.

constexpr int kHeap = PuzzleCtrl::kMostParts;
// SaveAHeap leaves room for this many parts, and PlayOnTheHeap taps one more than that.
constexpr int kTappedOntoHeap = 10;
constexpr char kHeapCase[] = "heap";
constexpr const char* kKinds[] = {"Door", "Window", "Wall", "Arch", "Tower", "Clock", "Roof", "Spire"};

/// All but the last few parts are saved, each a little off the middle; the rest are tapped onto them.
void SaveAHeap() {
    // The remainders keep the places within 20 to either side and 15 up or down, yet spread them:
    // part 0 lies at (-20, -15), part 1 at (17, 7) and part 2 at (13, -2).
    std::string text;
    for (int part = 0; part < kHeap - kTappedOntoHeap; ++part) {
        const Vec2 place{part * 37 % 41 - 20, part * 53 % 31 - 15};
        text += PuzzleItemData{kKinds[part % std::size(kKinds)], {place, 0}}.ToJson() + "|";
    }
    Prefs::SetText("Puzzle", text);
}

/// Sends the last parts onto the saved heap, and one too many, then takes one from the top, carries it
/// about and puts it back.
void PlayOnTheHeap(Player& player) {
    if (player.TryTap("NextBtn")) return;
    if (!player.CanTouch(player.Find("DoorBtn"))) return;
    if (player.Once("the heap")) {
        player.Timed(Format("frame Puzzle, a heap of {} parts", kHeap), [&] {
            player.Wait(3);  // The palette comes in.
            // Counting from 0 up to and including 10 makes 11 taps. The last one must be refused
            // for the count below to hold.
            for (int tap = 0; tap <= kTappedOntoHeap; ++tap) {
                player.TryTap(Format("{}Btn", kKinds[tap % std::size(kKinds)]));
                player.Wait(0.1);
            }
            // Gives the tapped parts time to arrive before they are counted.
            player.Wait(4);
            Expect(std::ssize(Parts()) == kHeap, "the heap is not whole, or took one too many");
            player.Shot("heap");
            // The middle of the area, around which the saved parts were heaped, so the press lands
            // on the heap.
            const Spot top(PuzzleCtrl::Instance()->factoryArea);
            player.Down(top);
            player.MoveTo(Spot(player.Find("Plate"), {300, 150}), 1);
            player.MoveTo(top, 1);
            player.Up();
            player.Wait(0.5);
            player.TryTap("PutDownBtn");
            player.Wait(2);
        });
    }
    player.TryTap("DoneBtn");
    player.Wait(1.5);
}

// Ends a case once the latest scene visited is the map.
bool HasLeft(Player& player) {
    return player.Visited().back() == "LevelMap";
}

// Both plays belong to the scene "Puzzle", so this keeps the heap's moves to the case that saved a
// heap.
bool InHeapCase(Player& player) {
    return player.CurrentCase().label == kHeapCase;
}

const Registration kPuzzle(std::vector<Play>{
    {.scene = "Puzzle", .move = Build, .watch = Watch, .cases = {{.finished = HasLeft}}},
    {.scene = "Puzzle",
     .when = InHeapCase,
     .move = PlayOnTheHeap,
     .cases = {{.label = kHeapCase, .prepare = SaveAHeap, .finished = HasLeft}}},
});

}  // namespace
}  // namespace shop::playtest
