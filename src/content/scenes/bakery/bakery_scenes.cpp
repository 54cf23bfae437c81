/*
 * Builds two baking games in a shared kitchen. In the cake game four tools pour into one bowl in
 * turn: each flight starts the next through its finishMessage, and the last one swaps the bowl for
 * the finished cake. In the cupcake game three piping bags ice six cakes, and the finish event of
 * each icing sets off the stars and sends away bags that are done. Nodes are drawn in the order
 * they are added, so that order matters throughout. Both games end in the victory of
 * AddSideGameFrame.
 */
#include "content/scenes/bakery/bakery_scenes.h"

#include <algorithm>
#include <array>

#include "content/kit/customer_figure.h"
#include "content/kit/emitters.h"
#include "content/kit/feedback.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "foundation/scene_helpers.h"
#include "interaction/drag_to_change/drag_to_change.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/effects/scripted_particles.h"
#include "interaction/pouring/item_fly_in_out.h"
#include "interaction/pouring/pours.h"
#include "interaction/steps/follow_mouse.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop::content {
namespace {

/// How far a tool tips to pour.
constexpr float kTilt = 110;

/// A kitchen whose worktop reaches back to `worktopEdge`, with a customer who looks on from `customerX`.
Node AddKitchen(Node canvas, Color wall, float worktopEdge, float customerX) {
    const Node room = AddRoom(canvas, {.wall = Wall::Tiles,
                                       .wallColor = wall,
                                       .wainscotHeight = 0,
                                       .floorLine = -300,
                                       .trim = Trim::Bunting});
    // The window goes on the customer's side and the shelf on the other. A customer at -390 gives
    // about -137 for the window and 429 for the shelf.
    room.Art("Window", "props/window").At(customerX * 0.35f, 150);
    room.Art("Shelf", "cashier/wall_shelf").At(-customerX * 1.1f, 150);
    // The customer is added before the worktop, which hides the lower part of the figure.
    AddCustomerFigure(room).looks.At(customerX, worktopEdge + 80).Scaled(1.15f);
    const Node worktop = room.Art("Worktop", "cashier/counter").Sized(2560, 480);
    // With the pivot on the top edge, the height given is that of the back edge, and the 480 units
    // hang down from it.
    worktop.Pivot(0.5f, 1).At(0, worktopEdge).Get<Image>()->tiled = true;
    for (const float x : {-745.0f, 745.0f}) room.Art("Plant", "props/potted_plant").At(x, worktopEdge + 30);
    return room;
}

/// A tool, still without pictures, that lands on the worktop and tips over the bowl.
Node AddPourer(Node pourers, std::string name) {
    // The named children are markers for the stages of the flight: in from the right at x = 1000,
    // down on the worktop at 440, over to the bowl and out again. All tools use the same markers,
    // which works because they take turns.
    const Node root = pourers.Child(std::move(name));
    const Ref<ItemFlyInOut> flight = root.Add<ItemFlyInOut>();
    flight->startPos = root.Child("Start").At(1000, -130);
    flight->inPos = root.Child("In").At(440, -130);
    flight->standByPos = root.Child("StandBy").At(40, 60).Sized(260, 260);
    flight->usePos = root.Child("Use").At(115, 160).Turned(kTilt);
    flight->outPos = root.Child("Out").At(1000, 260);
    const Node slot = root.Child("Slot");
    const Node tool = slot.Child("Tool").Sized(200, 250).Touchable();
    flight->mainItemSlot = slot;
    flight->mainItem = tool;

    const Node ripples = AddRipples(flight->inPos).Scaled(1.35f).Faded(0.6f);
    const Ref<FollowMouse> follow = tool.Add<FollowMouse>();
    // Dragging starts switched off, so that a new tool does not follow the finger yet.
    follow->SetEnabled(false);
    // The ripples mark where to touch and go once the first drag begins. The handle is captured by
    // copy, since the callback outlives this function.
    follow->dragStartEvent.Bind({ripples, [ripples] { ripples->SetActive(false); }});
    return tool;
}

/// The tool's opening, which is upright while the tool is tipped.
Node MouthOf(Node tool) {
    // The tool is turned by 110 degrees at its Use marker and the mouth by -110, which adds up to
    // 0. Whatever hangs from the mouth then points straight down.
    return tool.Child("Mouth").At(0, 112).Turned(-kTilt);
}

void AddFlour(Node tool, Node heap) {
    const Ref<DaoLiZi> pour = tool.Add<DaoLiZi>();
    // One picture serves both states. It is added before the bag, so the bag covers its lower
    // part.
    pour->InsideIdleImage = pour->InsidePouringImage = tool.Art("Flour", "bakery/flour_top");
    tool.Art("Bag", "bakery/flour_bag");
    pour->OutsideParticle = AddPuff(MouthOf(tool), Particles::Smoke);
    // Replaces the whole style that AddPuff set; fields not named here fall back to their
    // defaults. The directions of 250 to 280 degrees point down into the bowl.
    pour->OutsideParticle->style = {.pictures = EffectPictures({"smoke_puff"}),
                                    .colors = {kWhite, Color::Hex(0xf1e7d2)},
                                    .rate = 60,
                                    .duration = 1.5f,
                                    .area = {40, 20},
                                    .life = {0.5f, 0.6f},
                                    .direction = {250, 280},
                                    .speed = {100, 160},
                                    .size = {24, 44},
                                    .gravity = 600,
                                    .endSize = 1.6f};
    pour->showItem = heap;
}

// Here `heap` is the flour that the tool before has poured, not something this tool reveals.
void AddMilk(Node tool, Node heap, Node batter) {
    const Ref<DaoYeTi> pour = tool.Add<DaoYeTi>();
    // Pivoted at its top edge, so the stream hangs from the mouth.
    pour->waterOutsideImage = MouthOf(tool).Art("Stream", "bakery/milk_stream").Pivot(0.5f, 1).Get<Image>();
    tool.Art("Bottle", "bakery/bottle");
    pour->waterInsideIdleImage = tool.Art("Upright", "bakery/milk_upright");
    pour->waterInsidePouringImage = tool.Art("Tipped", "bakery/milk_tipped");
    tool.Art("Label", "bakery/bottle_front");
    // As the milk starts, the batter fades in over 1 second and the flour out over 1.5, so the
    // bowl never looks empty between them.
    pour->startEvent.Bind({batter, [heap, batter] {
                               MyUGUI::Fade(heap, 0, 1.5f);
                               MyUGUI::Fade(batter, 1, 1);
                           }});
    // Called last, when the pictures it may work with have been assigned.
    pour->EditorInit();
}

void AddSweets(Node tool, Node heap) {
    const Ref<DaoGuTi> pour = tool.Add<DaoGuTi>();
    // Moves the mouth down from the usual 112 to 85 to suit the jar.
    pour->Export = MouthOf(tool).At(0, 85);
    tool.Art("Jar", "bakery/sweet_jar");
    const Node kinds = tool.Child("Kinds");
    // One sweet in each party colour, as the patterns to pour from; `count` below sets how many
    // fall, whatever the number of colours.
    for (const Color color : PartyColors()) kinds.Art("Sweet", "bakery/sweet").Tinted(color);
    pour->prefsbParent = kinds;
    // The sweets fly to the same heap that then appears.
    pour->movePos = pour->showItem = heap;
    pour->flyOffset = 0.4f;
    pour->count = 24;
    pour->delay = 0.06f;
    pour->soundName = "倒面粉";
}

void AddStrawberries(Node tool, Node topping) {
    const Ref<DaoGuTi2> pour = tool.Add<DaoGuTi2>();
    // Added before the punnet, so that its front hides the lower berries.
    const Node berries = tool.Child("Berries");
    for (const Vec2& at : {Vec2{-28, 62}, {28, 62}, {-56, 22}, {56, 22}, {0, 20}}) {
        berries.Art("Berry", "goods/草莓").At(at).Scaled(0.75f);
    }
    tool.Art("Punnet", "bakery/punnet");
    // Hidden at first. It is a child of the topping, where the flying berries land, so both share
    // one position in the bowl.
    const Node garnish = topping.Child("Garnish").Faded(0);
    for (const float x : {-140.0f, -80.0f, 85.0f, 145.0f}) {
        // The berries lie on a shallow arch and lean along it: x = -140 gives a height of -24.5
        // and a turn of 28 degrees, x = 145 gives about -26 and -29 degrees.
        garnish.Art("Berry", "goods/草莓").At(x, x * x / -800).Scaled(0.7f).Turned(x / -5);
    }
    pour->showItem = garnish;
    pour->moveItemParent = berries;
    pour->moveTargetParent = topping;
    pour->flyOffset = 0.45f;
    pour->PlayingTime = 1.4f;
    pour->soundName = "落下";
}

void BuildCakeMixScene() {
    const Node canvas = Node::RootCanvas();
    const Node room = AddKitchen(canvas, paint::kPeach, -70, -390);
    room.Art("Whisk", "bakery/whisk").At(-560, -60).Turned(8);
    room.Art("Pot", "bakery/utensil_pot").At(-550, -160);
    room.Art("Eggs", "bakery/egg_bowl").At(-370, -210);

    // The contents go between the back and the front of the bowl, so the front hides their lower
    // edges. Batter and heaps start fully faded, until a tool brings them in.
    const Node bowl = canvas.Art("Bowl", "bakery/bowl_back").At(0, -140);
    const Node batter = bowl.Art("Batter", "bakery/batter").At(0, 60).Faded(0);
    const Node flour = bowl.Art("FlourHeap", "bakery/flour_heap").At(0, 70).Faded(0);
    const Node sweets = bowl.Art("SweetHeap", "bakery/sweets_heap").At(0, 60).Faded(0);
    const Node topping = bowl.Child("Topping").At(0, 75);
    bowl.Art("Front", "bakery/bowl_front");

    const Node pourers = canvas.Child("Pourers");
    // The order of these calls is the order of pouring. Milk has to follow flour, because it fades
    // the flour heap away, and the sweets and berries belong on the batter.
    AddFlour(AddPourer(pourers, "Flour"), flour);
    AddMilk(AddPourer(pourers, "Milk"), flour, batter);
    AddSweets(AddPourer(pourers, "Sweets"), sweets);
    AddStrawberries(AddPourer(pourers, "Strawberries"), topping);

    const Refs<ItemFlyInOut> flights = pourers->GetAllInChildren<ItemFlyInOut>();
    // Only the first flight is started directly. With four flights the loop links 0 to 1, 1 to 2
    // and 2 to 3; the last has no successor and reports through finEvent.
    SendAtStart(flights.front()->Object(), "Play", 0.3f);
    for (std::size_t i = 1; i < flights.size(); ++i) flights[i - 1]->finishMessage = flights[i]->Object();

    const Ref<ViewItemDisplay> cake = MakePopUp(canvas.Child("Cake").At(0, -60));
    Node(cake->Object()).Art("Picture", "victory/cake").Scaled(1.45f);
    flights.back()->finEvent.Bind({cake, [bowl, cake] {
                                       MyUGUI::Fade(bowl, 0, 0.3f);
                                       cake->Show();
                                       ParticleManager::Success();
                                   }});
    // A second callback on the same event. The delay of 2.5 seconds leaves time to see the cake
    // before the overlay covers it.
    flights.back()->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas), 2.5f));
}

/// Returns the icing that the cake is waiting for.
Node AddCupcake(Node cakes, std::string_view flavour, Vec2 at) {
    const Node cake = cakes.Art("Cupcake", Format("bakery/cupcake_{}", flavour)).At(at);
    const Node icing = cake.Art("Icing", Format("bakery/icing_{}", flavour)).At(0, 88);
    icing.Add<ViewItemDisplay>()->SoundName = "18换物品";
    const Ref<BoxCollider> area = icing.Add<BoxCollider>();
    // Lowered by 80, the area reaches from 220 below the icing's middle to 60 above it, so a touch
    // on the cake itself counts too.
    area->size = {190, 280};
    area->offset = {0, -80};
    const Ref<ParticleSystem> stars = AddPuff(cake, Particles::Stars, {0, 80});
    icing.Add<ItemFinish>()->TriggerEvent.Bind({stars, &ParticleSystem::Play});
    return icing;
}

// `icings` are all those of the bag's flavour and must not be empty, since the first one serves as
// the target position. The holder stays at `home` while the bag moves inside it.
void AddPipingBag(Node tools, std::string_view flavour, Vec2 home, const Refs<SceneObject>& icings) {
    const Node holder = tools.Child("Holder").At(home);
    const Node bag = holder.Child("Bag").Sized(125, 260).Touchable();
    bag.Art("Picture", Format("bakery/piping_{}", flavour)).Turned(-12);
    bag.Add<Canvas>();
    bag.Add<UIInteractiveManager>()->AutoPlayFirst = false;
    bag.Add<ParticleGuide>()->liZi = AddStream(bag, Particles::Sparkle)->Object();
    bag.Add<RepeatedlyDragItem>();

    const Ref<FollowMouse> follow = bag.Child("Follow").Add<FollowMouse>();
    follow->followStartType = FollowStartType::ClickStart;
    follow->isTriggerCheck = follow->NotCancel = follow->positionResetWhenUntouch = true;
    follow->ShakeWhenWait = true;
    // The point near the tip, 60 below the bag's middle, stands for the bag, not the spot under
    // the finger.
    follow->Point = bag.Child("Nozzle").At(-10, -60);
    follow->targetTriggers = icings;
    follow->targetPosGO = icings.front();

    // A bag with nothing left to ice leaves, so that the hints point only at those still needed.
    const auto leaveIfDone = [holder, icings] {
        // Relies on isFinish being set by the time TriggerEvent runs.
        const auto isIced = [](Ref<SceneObject> icing) { return icing->Get<ItemFinish>()->isFinish; };
        if (std::ranges::all_of(icings, isIced)) MyUGUI::FadeWithRay(holder, 0, 0.4f);
    };
    // Each icing runs the same check. With two of a flavour, the first finds the other unfinished
    // and does nothing, and the second fades the holder out.
    for (const auto& icing : icings) icing->Get<ItemFinish>()->TriggerEvent.Bind({holder, leaveIfDone});
}

void BuildCupcakeScene() {
    // The index of a flavour links its cakes, its list of icings and its bag.
    constexpr std::array kFlavours{"pink", "lemon", "blue"};

    const Node canvas = Node::RootCanvas();
    const Node room = AddKitchen(canvas, paint::kLilac, -50, 400);
    room.Art("Utensils", "bakery/utensil_rail").At(-155, 180).Scaled(0.9f);
    room.Panel("CakeTray", "ui/tray", {780, 200}).At(-205, -170);
    room.Panel("BagTray", "ui/tray", {410, 200}).At(410, -170);

    const Node root = canvas.Layer("IcingGame");
    // Cakes come before bags, so that a bag is drawn over the cake it is icing.
    const Node cakes = root.Child("Cakes");
    const Node tools = root.Child("Bags");
    std::array<Refs<SceneObject>, kFlavours.size()> icings;
    // The back row comes first, and no cake has a neighbour of its own flavour.
    for (int cake = 0; cake < 6; ++cake) {
        const int row = cake / 3;
        // The second row is shifted by two flavours: the back row runs pink, lemon, blue and the
        // front row blue, pink, lemon. Cake 4 is pink at (-145, -180), between the lemon and the
        // blue one behind it.
        const int flavour = (cake + 2 * row) % 3;
        const Vec2 at{-490 + 230 * (cake % 3) + 115 * row, -75 - 105 * row};
        icings[flavour].push_back(AddCupcake(cakes, kFlavours[flavour], at));
    }
    // The bags stand at x = 285, 410 and 535, centred on their tray. They come after the cakes
    // because each needs the finished list of its icings.
    for (int bag = 0; bag < 3; ++bag)
        AddPipingBag(tools, kFlavours[bag], {285 + 125 * bag, -135}, icings[bag]);

    const auto game = root.Add<RepeatedlyDragItemToChange>();
    game->DragItemParent = tools;
    game->TargetParent = cakes;
    game->useAnim = game->GuideWhen = game->unRayWhenFinish = game->disableDrag = true;
    // Victory follows at once here, without the pause of the cake game.
    root.Add<StepFinish>()->finishEvent.Bind({AddSideGameFrame(canvas), &VictoryView::Victory});
    SendAtStart(root, "Play", 0.3f);
}

}  // namespace

// Stores the builders without calling them, so no nodes are made until a scene is opened.
void AddBakeryScenes(Catalog& catalog) {
    catalog.scenes.push_back({"CakeMix", BuildCakeMixScene});
    catalog.scenes.push_back({"Cupcakes", BuildCupcakeScene});
}

}  // namespace shop::content
