/*
 * Tries on garments in the wardrobe scene and checks that what is worn, and the coins left, are as
 * expected. The gestures at the top build on one another: wearing an item opens its category if
 * need be, taps its card and, for a face painting, brushes it in. An unlabelled play makes a few
 * random changes on an ordinary day; the others each serve the case of their own label. The tour
 * moves between the wardrobe and the hall, and takes its place in the list of visits from the
 * number of wardrobe stays so far, which must therefore keep counting across restarts.
 */
#include <algorithm>

#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "content/kit/shopkeeper.h"
#include "game/day/sections.h"
#include "game/day/supermarket_game_manager.h"
#include "game/economy/gold_coin_lock_btn.h"
#include "platform/core/text_tools.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"
#include "services/adverts/reward_btn.h"
#include "ui/lists/paged_table.h"
#include "ui/panels/view_item_display.h"
#include "ui/scale_controller.h"

namespace shop::playtest {
namespace {

constexpr char kScene[] = "装扮";
// Seconds for a zoom to settle. The peek compares scales exactly after this wait, so it must not
// be shorter than the zoom.
constexpr double kZoomTime = 0.6;

// Gestures

void TapWhenReady(Player& player, std::string_view path) {
    player.WaitUntil(path, [&] { return bool{player.Touchable(path)}; });
    player.Wait(kZoomTime);
    player.TryTap(path);
}

Ref<DressUpSystemCreate2> Wardrobe() {
    return Sight::Find<DressUpSystemCreate2>();
}

// The category buttons are spread over pages of a table. One page is turned at most, on from the
// first or back from any other, and the tap then waits for the button to arrive.
void OpenCategory(Player& player, const std::string& kind) {
    const std::string button = "Content/" + kind;
    if (!player.Touchable(button)) {
        TapWhenReady(player, player.Find<ScrollRectTable>()->currentIndex == 0 ? "PageOnBtn" : "PageBackBtn");
    }
    TapWhenReady(player, button);
    player.Wait(kZoomTime);
}

/// Taps the item's card, or the lock that covers it.
Ref<SceneObject> TapItem(Player& player, const std::string& kind, const std::string& item) {
    // Reopening the category is skipped when it is already on show. The card is returned so that
    // callers can read the lock on it. Cards are named with a dot, as "hats.chef", while worn
    // pieces have an underscore, as "hats_chef".
    if (Wardrobe()->currentTypeName != kind) OpenCategory(player, kind);
    const auto card = player.Find(Format("{}.{}", kind, item));
    if (!card) throw Stuck(Format("{} {} is not on the shelves", kind, item));
    player.Tap(card);
    player.Wait(0.4);
    return card;
}

// Brushes from side to side until the painting shows, for eight strokes at most. Even rows end at
// x 140 and odd ones at -140, while y runs through 40, -5 and -50 and then starts again at 40.
// Running out of strokes is no error here; `Expect` reports such a painting as unfinished.
void Paint(Player& player, const std::string& item) {
    const auto painting = player.Find("paint_" + item);
    for (int row = 0; row < 8 && !painting->Get<DressUpEntityCtrl>()->IsShowing(); ++row) {
        if (TakeUp(player, "Brush")) player.MoveTo({painting, {-140, 40}});
        const float y = 40 - 45 * static_cast<float>(row % 3);
        player.Timed("paint stroke on a face", [&] {
            player.MoveTo({painting, {row % 2 == 0 ? 140 : -140, y}}, 0.6);
        });
        player.Shot("painting");
    }
    player.Up();
}

// A painting's card merely chooses it, so it must be brushed on as well. Clearing the face needs
// no brush.
void Wear(Player& player, const std::string& kind, const std::string& item) {
    TapItem(player, kind, item);
    if (kind == "paint" && item != DressUpDataItem::kClear) Paint(player, item);
}

void LeaveByNext(Player& player) {
    TapWhenReady(player, "FinishBtn");
    player.Wait(1.5);
    player.Shot("finished");
    TapWhenReady(player, "NextBtn");
}

// `exit` is the path of a button inside the menu, so the menu has to be opened first.
void LeaveByMenu(Player& player, std::string_view exit) {
    player.TryTap("Menu/OpenBtn");
    TapWhenReady(player, exit);
}

// Plays wait for this before their first change. The button that shuts the cabinet must be
// touchable too, not just the categories on show.
bool IsOpen() {
    return Wardrobe()->Class1View->isShowing() && Sight::Touchable("ShutCabinetBtn");
}

// On an ordinary day: a few changes, and back to the shop.

void DressUpALittle(Player& player) {
    // Whatever stands between the player and the cabinet goes first, one tap a turn: an open menu,
    // the finished look, or shut doors. The tap on NextBtn also completes the exit that FinishBtn
    // begins below.
    if (player.TryTap("Menu/CloseBtn") || player.TryTap("NextBtn") || player.TryTap("OpenCabinetBtn"))
        return player.Wait(1);
    if (!IsOpen()) return;
    player.Wait(1);
    // One change a turn. A garment with a price or a video is passed over but still uses up its
    // turn, so fewer than three changes may be made.
    for (const char* change : {"first", "second", "third"}) {
        if (!player.Once(change)) continue;
        const auto& kind = content::GarmentKinds()[player.Chance().Index(content::GarmentKinds().size())];
        const auto& garment = kind.garments[player.Chance().Index(kind.garments.size())];
        if (garment.price == 0 && !garment.forVideo) Wear(player, kind.name, garment.name);
        return;
    }
    player.Shot("dressed");
    if (!player.TryTap("FinishBtn")) LeaveByMenu(player, "Menu/MapBtn");
}

// Every garment in turn, for the screenshots.

/// A video that is closed early leaves the lock on; one that is watched takes it off.
void WatchVideoFor(Player& player, const std::string& kind, const std::string& item) {
    // The lock is kept from the first tap, since its `btnEntity` tells the two videos apart: it
    // must still be there after the one closed early, and be gone after the one watched.
    const auto lock = TapItem(player, kind, item)->Get<RewardBtn>();
    TapWhenReady(player, "RewardVideo/Card/Close");
    player.Wait(1.5);
    if (!lock->btnEntity) throw Stuck(item + " was unlocked without its video");
    player.Shot("video-lock");
    TapItem(player, kind, item);
    player.WaitUntil("the video to unlock " + item, [&] { return !lock->btnEntity; });
    player.Wait(0.4);
    player.Shot("video-watched");
    if (player.Find("WaitView")->Get<AlphaGroup>()->alpha > 0) throw Stuck("the wait overlay is back");
    player.Wait(1);
}

void TryEverythingOn(Player& player) {
    player.WaitUntil("the cabinet to open", IsOpen);
    for (const auto& kind : content::GarmentKinds()) {
        for (const auto& garment : kind.garments) {
            // The first tap on a priced garment pays for it, and `Wear` then taps the card again
            // to put it on. The case starts with 2000 coins for this.
            if (garment.price > 0) TapItem(player, kind.name, garment.name);
            if (garment.forVideo) WatchVideoFor(player, kind.name, garment.name);
            Wear(player, kind.name, garment.name);
            player.Wait(1.5);
            if (!player.Sees(Format("{}_{}", kind.name, garment.name)))
                throw Stuck(garment.name + " is not worn");
            player.Shot(Format("{}-{}", kind.name, garment.name));
        }
        // Takes off the last garment of the kind, so that it does not show in the pictures of the
        // next kind.
        if (kind.canGoWithout) Wear(player, kind.name, DressUpDataItem::kClear);
    }
    LeaveByNext(player);
}

// A photo of the new look. Screenshot mode has a play of its own.

void PoseForAPhoto(Player& player) {
    // This block is the later turn, after the photo: the first call spends "pose", dresses the
    // model and goes to the camera. On return the model's local matrix must be exactly the
    // identity.
    if (!player.Once("pose")) {
        player.Wait(1);
        player.Shot("back");
        if (Wardrobe()->Object()->LocalMatrix() != Mat4{1})
            throw Stuck("the model is not back on the podium");
        return TapWhenReady(player, "NextBtn");
    }
    player.WaitUntil("the cabinet to open", IsOpen);
    Wear(player, "tops", "hero");
    Wear(player, "hats", "chef");
    TapWhenReady(player, "FinishBtn");
    TapWhenReady(player, "CameraBtn");
}

// Choosing a hat, a look at the whole shopkeeper with the cabinet shut, and back to the hats.

void PeekWithTheCabinetShut(Player& player) {
    const Ref<ScaleController> zoom = Wardrobe()->scaleController1;
    // Compares exactly, with no tolerance, once the zoom has had its time.
    const auto seenAt = [&](Vec3 scale, const char* why) {
        player.Wait(kZoomTime);
        if (zoom->Object()->LocalScale() != scale) throw Stuck(why);
    };
    player.WaitUntil("the cabinet to open", IsOpen);
    OpenCategory(player, "hats");
    TapWhenReady(player, "ShutCabinetBtn");
    seenAt(zoom->normalScale, "the head is still seen close up with the cabinet shut");
    player.Wait(1);
    player.Shot("shut");
    TapWhenReady(player, "OpenCabinetBtn");
    seenAt(zoom->zoomScale, "the hats are back on the shelves, but not the close-up");
    // The hats should still be the current category, in which case `TapItem` goes straight to the
    // card.
    Wear(player, "hats", "chef");
    LeaveByNext(player);
}

// The tour: a visit for each way out. After each, the hall and the wardrobe must show the same look and
// balance, and again after a restart.

constexpr char kTour[] = "tour";
// Covers the tour's purchases: 360 falls to 260 with the dinosaur hat, to 160 with the star
// glasses and to 10 with the long hair.
constexpr int kTourGold = 360;

// `look` and `gold` are the whole state after `play`, including what earlier visits left on, not
// just what this one changes.
struct Visit {
    void (*play)(Player&);
    std::set<std::string> look;
    int gold;
};

// After the tap the lock must be open exactly when the item is affordable. A refused item is
// tapped once more by `Wear`, and its absence from the visit's look shows that this did not put it
// on.
void Buy(Player& player, const std::string& kind, const std::string& item, bool affordable = true) {
    if (TapItem(player, kind, item)->Get<GoldCoinLockBtn>()->isUnlock != affordable)
        throw Stuck(Format("the lock of {} did the wrong thing", item));
    player.Shot(affordable ? "bought" : "refused");
    Wear(player, kind, item);
}

// Order matters, as each visit starts from the look and balance of the one before. The dinosaur
// hat bought in the first is taken off in the second and worn again in the fourth at no cost.
// Changing one entry can alter what all later ones must expect.
const std::vector<Visit> kVisits{
    {[](Player& player) {
         Buy(player, "hats", "dinosaur");
         Buy(player, "dresses", "princess", false);
         Wear(player, "dresses", "strawberry");
         Wear(player, "hair", "braids");
         Wear(player, "paint", "butterfly");
         LeaveByNext(player);
     },
     {"dresses_strawberry", "shoes_trainers", "hair_braids", "hair_braids_back", "hats_dinosaur",
      "paint_butterfly"},
     260},
    {[](Player& player) {
         // The top replaces the strawberry dress, and the expected look gains the jeans with it.
         Wear(player, "tops", "hero");
         Wear(player, "hats", DressUpDataItem::kClear);
         // This chooses another painting, which is never painted.
         OpenCategory(player, "paint");
         LeaveByMenu(player, "Menu/MapBtn");
     },
     {"tops_hero", "bottoms_jeans", "shoes_trainers", "hair_braids", "hair_braids_back", "paint_butterfly"},
     260},
    {[](Player& player) {
         Buy(player, "glasses", "stars");
         Wear(player, "paint", "hearts");
         player.Press(Key::Back);
     },
     {"tops_hero", "bottoms_jeans", "shoes_trainers", "hair_braids", "hair_braids_back", "paint_hearts",
      "glasses_stars"},
     160},
    {[](Player& player) {
         Buy(player, "hair", "long");
         Wear(player, "hats", "dinosaur");
         Wear(player, "paint", DressUpDataItem::kClear);
         LeaveByMenu(player, "Menu/HomeBtn");
         TapWhenReady(player, "LeaveBtn");  // Asked, since that would undo the morning's task.
     },
     {"tops_hero", "bottoms_jeans", "shoes_trainers", "hair_long", "hair_long_back", "hats_dinosaur",
      "glasses_stars"},
     10},
};

/// Each of `kVisits` takes two stays: one to change, and one to look again before the restart.
std::size_t Stays(Player& player) {
    return static_cast<std::size_t>(std::ranges::count(player.Visited(), kScene));
}

void Expect(const Visit& visit) {
    std::set<std::string> look;
    for (const auto& item : Sight::Find("Shopkeeper")->Get<DisplaySL>()->displayItems) {
        // Pieces that are switched off, or still partly transparent, do not count as worn.
        if (!item->Get<Image>() || !item->IsActive() || Sight::AlphaOf(item) < 1) continue;
        const auto entity = item->Get<DressUpEntityCtrl>();
        // A painting that is not fully brushed on gets a name that matches no expected look, so it
        // fails the comparison and is named in the message.
        look.insert(!entity || entity->IsShowing() ? item->name : "unfinished " + item->name);
    }
    if (look != visit.look)
        throw Stuck("the shopkeeper wears " + JoinWithTrailing({look.begin(), look.end()}, " "));
    const int gold = SupermarketGameManager::Instance()->goldCoin;
    if (gold != visit.gold) throw Stuck(Format("there are {} coins instead of {}", gold, visit.gold));
}

void TourWardrobe(Player& player) {
    player.WaitUntil("the cabinet to open", IsOpen);
    player.Wait(1);
    player.Shot("open");
    // Odd stays play a visit and even ones check it and restart. Stay 1 plays visit 0, stay 2
    // checks visit 0, and stay 3 checks it again after the restart before playing visit 1. Stay 9
    // checks the last visit and leaves. The first stay has nothing to check, and its index would
    // wrap below zero.
    const std::size_t stays = Stays(player);
    if (stays > 1) Expect(kVisits.at(stays / 2 - 1));
    if (stays % 2 == 0) return player.Restart();
    if (stays / 2 == kVisits.size()) return player.Press(Key::Back);
    kVisits[stays / 2].play(player);
    // The condition never holds, so the turn lasts until the scene changes. Returning earlier
    // would let the next turn play the same visit again, as the number of stays is still the same.
    player.WaitUntil("the scene to change", [] { return false; });
}

/// After a restart the wardrobe is not offered until the hall's own play has done the morning's chore.
bool TourCanGoOn(Player& player) {
    // When this is false, the move is left to the hall's own play.
    return player.CurrentCase().label == kTour && player.Touchable("WardrobeBtn");
}

void TourHall(Player& player) {
    // Stays 1 and 2 both give visit 0, so the hall checks each look before and after the restart.
    // At least one stay must have been made, or the subtraction wraps and `at` throws.
    const std::size_t visit = (Stays(player) - 1) / 2;
    player.Wait(1);
    player.Shot(Format("dressed{}", visit + 1));
    Expect(kVisits.at(visit));
    player.TryTap("WardrobeBtn");
}

// The predicate outlives this call, so it owns its copy of the label.
auto InCase(std::string label) {
    return [label = std::move(label)](Player& player) { return player.CurrentCase().label == label; };
}

Case Tour() {
    // With four visits, the tour is over once the ninth stay has been left, so the check after the
    // last restart is included.
    Case tour{.label = kTour, .prefs = {{"goldCoin", kTourGold}}, .finished = [](Player& player) {
                  return Stays(player) > 2 * kVisits.size() && Scene::Name() != kScene;
              }};
    // Leaves the hall's play nothing to spend coins on.
    for (const Section& section : Section::All()) tour.prefs.emplace(section.levelKey, Section::kTopLevel);
    return tour;
}

// The tour needs two entries, one for each scene it passes through, but its case is listed once,
// under the wardrobe.
const Registration kPlays(std::vector<Play>{
    {.scene = kScene, .move = DressUpALittle},
    {.scene = kScene,
     .when = InCase("everything"),
     .move = TryEverythingOn,
     .cases = {{.label = "everything", .prefs = {{"goldCoin", 2000}}}}},
    {.scene = kScene, .when = InCase("photo"), .move = PoseForAPhoto, .cases = {{.label = "photo"}}},
    {.scene = kScene, .when = InCase("peek"), .move = PeekWithTheCabinetShut, .cases = {{.label = "peek"}}},
    {.scene = kScene, .when = InCase(kTour), .move = TourWardrobe, .cases = {Tour()}},
    {.scene = "Map", .when = TourCanGoOn, .move = TourHall, .cases = {}},
});

}  // namespace
}  // namespace shop::playtest
