/*
 * Builds the hall's two chores: cleaning with a cloth, a mop and a vacuum, and dragging four stray
 * baskets onto a stack. Each chore has a layer with a game component on it, which gets the pieces
 * it works with and is handed to the controller. The dirt hangs in a litter layer apart from its
 * tools, so the two can be shown and hidden separately.
 */
#include <array>

#include "content/kit/draggable.h"
#include "content/kit/feedback.h"
#include "content/kit/panels.h"
#include "content/kit/rub_task.h"
#include "content/scenes/hall/floor_plan.h"
#include "content/scenes/hall/hall_parts.h"
#include "game/hall/chores.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/probes/touch_reporters.h"

namespace shop::content::hall {
namespace {

/// Close to the back row, since the banner pushes the front row up into the aisle.
constexpr float kLitterLine = kAisle + 14;

/// The dirt lies in the hall all morning; only the tools come and go with the chore.
RubTask AddMess(Node chore, Node litter, std::string name, const RubTaskPlan& plan, float dirtScale) {
    RubTask task = AddRubTask(chore, std::move(name), plan);
    task.root.Sorted(1);  // Over the litter.
    task.dirt->SetParent(litter, Keep::Local);
    for (const Node piece : task.dirt->Children()) {
        // A pale edge makes it stand out in the busy shop.
        piece.Scaled(dirtScale).Add<Outline>()->width = 4;
    }
    // Comes last, so it works on dirt that already has its final parent and size.
    KeepDirtInSight(task);
    return task;
}

void AddToolsChore(Node canvas, Control& hall) {
    const Node chore = canvas.Layer("ToolsChore");
    // Added after the chore's layer, so it would cover the tools but for the sorting that AddMess
    // gives them.
    const Node litter = canvas.Layer("Litter").Inactive();
    hall.laJiArray = {litter};

    MakePopUp(chore, DisplayAnimType::Fade);
    const Ref<QingJieGongJuGame> game = hall.qingJieGongJuGame = chore.Add<QingJieGongJuGame>();
    game->maBu = AddMess(chore, litter, "Cloth",
                         {.tool = rub_tool::kCloth,
                          .toolAt = {0, -130},
                          .areaAt = {0, 76},
                          .areaSize = {170, 130},
                          .dirt = {"props/stain_1", "props/stain_3"}},
                         0.8f)
                     .control;
    // Counted from its middle, the mop's area runs from -350 - 230 = -580 to -120 and the vacuum's
    // from 120 to 540, so the two stay apart.
    game->tuoBa = AddMess(chore, litter, "Mop",
                          {.tool = rub_tool::kMop,
                           .toolAt = {0, -170},
                           .areaAt = {-350, kLitterLine},
                           .areaSize = {460, 56},
                           .dirt = {"props/stain_1", "props/puddle", "props/stain_2", "props/stain_5"}},
                          0.64f)
                      .control;
    game->xiChenQi = AddMess(chore, litter, "Vacuum",
                             {.tool = rub_tool::kVacuum,
                              .toolAt = {0, -170},
                              .areaAt = {330, kLitterLine},
                              .areaSize = {420, 56},
                              .dirt = {"hall/litter_paper", "hall/litter_crumbs", "hall/litter_peel",
                                       "hall/litter_can", "hall/litter_paper"}},
                             1)
                         .control;
}

void AddBasketChore(Node canvas, Control& hall) {
    struct Stray {
        Vec2 at;
        float tilt;
    };
    constexpr std::array<Stray, 4> kStrays{
        {{{-402, -32}, 14}, {{-185, -40}, -22}, {{265, -30}, 24}, {{410, -26}, -12}}};
    constexpr float kStackStep = 16;

    const Node chore = canvas.Layer("BasketChore");
    const Ref<LanZiZhengLiGame> game = hall.lanZiZhengLiGame = chore.Add<LanZiZhengLiGame>();
    // In a banner-aware layer, so the target rises with the real basket stand, while the strays
    // stay in the aisle.
    const Node stack = AddBannerAwareLayer(chore, "FrontRow")
                           .Child("Stack")
                           .At(Place::Of(MyConst::gouWuLanKey).foot + Vec2{0, 130})
                           .Sized(170, 220);
    for (const Stray& stray : kStrays) {
        // The size is read before the push, so the four pictures stand at -29, -13, 3 and 19.
        const float height = static_cast<float>(game->displays.size()) * kStackStep - 29;
        game->displays.push_back(stack.Art("Tidied", "hall/basket").Scaled(0.9f).At(0, height));

        // The outer node keeps the starting spot and the picture takes the tilt, so the dragged
        // node itself begins at zero and upright.
        const Node basket = chore.Child("Stray").At(stray.at).Child("Basket").Sized(130, 110);
        basket.Art("Picture", "hall/basket").Turned(stray.tilt);
        // Both lists grow once per turn, so a stray and its tidied picture share an index.
        game->dragItems.push_back(DropOnceInto(MakeDraggable(basket), stack));
        basket.Add<DragItemLineGuide>();
    }

    const Ref<ShowWhenUnTouch> hint = stack.Add<ShowWhenUnTouch>();
    hint->targetGO = AddRipples(stack).Inactive();
    game->tiShiArray = {hint};
    // The hint ends with the game, so the ripples do not ask for more baskets.
    game->finEvent.Bind({hint, &ShowWhenUnTouch::Stop});
}

}  // namespace

void AddChores(Node canvas, Control& hall) {
    AddToolsChore(canvas, hall);
    AddBasketChore(canvas, hall);
}

}  // namespace shop::content::hall
