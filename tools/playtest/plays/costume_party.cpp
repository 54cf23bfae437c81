#include <algorithm>

#include "DressUpSystem/typed/dress_up_coach.h"
#include "interaction/paint/image_change.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

constexpr double kSettleTime = 1.2;
/// Enough for a painting's check to have come.
constexpr double kCheckTime = 0.5;
constexpr double kQuickStroke = 0.08;
constexpr double kQuickStrokeFrames = 5;

/// Swipes until the item's cell is wholly in view, and taps it.
void Choose(Player& player, Ref<RecyclingGrid> grid, int index) {
    const Ref<SceneObject> view = grid->viewport;
    for (int swipe = 0; swipe < 8; ++swipe) {
        const Ref<SceneObject> cell = grid->CellAt(index);
        if (cell && view->WorldRect().Contains(cell->Position()) && player.TryTap(cell))
            return player.Wait(kSettleTime);
        int first = 0;
        while (first < grid->Count() && !grid->CellAt(first)) ++first;
        const bool above = cell ? cell->Position().y > view->Position().y : index < first;
        const float reach = above ? 110 : -110;
        player.Drag({view, {0, reach}}, {view, {0, -reach}});
        player.Wait(kSettleTime);
    }
    throw Stuck(Format("cell {} cannot be reached", index));
}

void Wear(Player& player, int category, int item, const std::string& picture) {
    Choose(player, player.Find<List1GridAdapter>(), category);
    Choose(player, player.Find<BasicGridAdapter>(), item);
    if (!player.Find(picture)) throw Stuck(picture + " is not worn");
}

/// The painting that is not finished yet, if any.
Ref<ImageChange> Unfinished() {
    for (const Ref<ImageChange>& painting : Sight::FindAll<ImageChange>()) {
        if (!painting->isFinish) return painting;
    }
    return nullptr;
}

/// As much of the painting as its own check would find painted.
float Painted(const ImageChange& painting) {
    const auto done = std::ranges::count_if(
        painting.checkPoints, [&painting](Point point) { return !painting.IsEmpty(point.x, point.y); });
    return static_cast<float>(done) /
           static_cast<float>(std::max<std::size_t>(painting.checkPoints.size(), 1));
}

/// A child stops once the face looks painted, and does not paint again to be told so.
void ExpectFinishedOnceDone(Player& player) {
    player.Wait(kCheckTime);
    for (const Ref<ImageChange>& painting : Sight::FindAll<ImageChange>()) {
        if (painting->Hide2Display && !painting->isFinish &&
            Painted(*painting) >= painting->completionStandard)
            throw Stuck("a painted face is not taken as finished until it is painted again");
    }
}

void Paint(Player& player) {
    const Ref<SceneObject> face = player.Find("FaceArea");
    for (int row = 0; row < 12 && Unfinished(); ++row) {
        const float side = row % 2 == 0 ? -140 : 140;
        const float height = 10 - 40 * (row % 3);
        TakeUp(player, "Brush");
        player.MoveTo({face, {-side, height}}, 0.3);
        // The row in one quick stroke, just after the painting has looked at itself. At a low frame rate it
        // takes a few frames more, or the brush would leave gaps.
        const Ref<ImageChange> painting = Unfinished();
        if (!painting) break;
        const double checkedAt = painting->lastCheckTime;
        player.WaitFor([&] { return !painting || painting->lastCheckTime != checkedAt; }, kCheckTime);
        player.MoveTo({face, {side, height}}, std::max(kQuickStroke, kQuickStrokeFrames * Time::RealDelta()));
        if (row == 1) player.Shot("painting");
        player.Up();
        ExpectFinishedOnceDone(player);
    }
    if (Unfinished()) throw Stuck("the face paint does not finish");
}

void DressUp(Player& player) {
    player.Shot("open");
    Wear(player, 0, 11, "daisy");
    const Ref<BasicGridAdapter> items = player.Find<BasicGridAdapter>();
    if (items->CellAt(0)) throw Stuck("the first item has kept its cell");
    player.Shot("scrolled");
    Wear(player, 0, 2, "Entity2_outfits/dinosaur");
    Wear(player, 1, 3, "Entity1_hats/dinosaur");
    Wear(player, 5, 2, "Entity1_shoes/dinosaur");
    player.Wait(3.5);
    player.Shot("dressed");
    Wear(player, 3, 1, "pigtails_back");
    Wear(player, 2, 2, "whiskers");
    Paint(player);
    Wear(player, 2, 1, "butterfly");
    Paint(player);
    player.Wait(1);
    player.Shot("repainted");
}

void Move(Player& player) {
    if (player.TryTap("Menu/CloseBtn")) return player.Wait(1);
    if (LeaveByVictory(player)) return;
    if (!player.Touchable("FinishBtn")) return;
    player.Wait(kSettleTime);
    if (player.Once("dress up")) return DressUp(player);
    player.TryTap("FinishBtn");
    player.Wait(1.5);
    player.Shot("applause");
}

const Registration kCostumeParty(Play{.scene = "CostumeParty", .move = Move});

}  // namespace
}  // namespace shop::playtest
