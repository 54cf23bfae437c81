// The cashier desk on a morning when it is dirty and its till has come unplugged.

#include <array>

#include "content/kit/buttons.h"
#include "content/kit/draggable.h"
#include "content/kit/emitters.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/rub_task.h"
#include "content/scenes/cashier/desk.h"
#include "foundation/helpers/coordinate_conversion.h"
#include "game/minigames/repairs/till_repair.h"
#include "interaction/drag/drag_guides.h"
#include "ui/my_ugui.h"

namespace shop::content::cashier {
namespace {

struct Cable {
    const char* name;
    Color color;
    float fromY;
    float toY;
};

constexpr std::array<Cable, DianXianGame::kCables> kCables{{{"red", palette::kTomato, 130, 0},
                                                            {"yellow", palette::kButter, 0, -130},
                                                            {"blue", palette::kSky, -130, 130}}};

Ref<DrawLineManager> AddStretchingCable(Node board) {
    // The line is measured in units of its own, so its parent is scaled until the cable reaches the plug.
    const float scale = DrawLineManager::kWorldPerHeightUnit / CoordinateConversion::UIDistance2World;
    const Node holder = board.Child("Line").Scaled(scale);
    const Ref<DrawLineManager> line = holder.Add<DrawLineManager>();
    line->image = holder.Panel("Cable", "cashier/cable", {22 / scale, 32}, {0, 4});
    return line;
}

/// The inside of the till, over the dimmed desk: loose plugs on the left, and their posts on the right.
Ref<DianXianGame> AddWireGame(Node pack) {
    const Node panel = pack.Layer("WireGame");
    MakePopUp(panel, DisplayAnimType::Fade);
    panel.Layer("Dimming").Tinted(Color::Hex(0x45307a, 0.4f)).Touchable();
    const Node board = panel.Art("Board", "cashier/board").At(0, -10).Child("Inside").At(0, 11);
    const Node cables = board.Child("Cables");

    const Ref<DianXianGame> game = panel.Add<DianXianGame>();
    game->drawLineManager = AddStretchingCable(board);
    for (const auto& [name, color, fromY, toY] : kCables) {
        const auto picture = [name = name](const char* part) { return Format("cashier/{}_{}", part, name); };
        const Node post = cables.Art(name, picture("post")).At(322, toY);
        // The line begins at the plug's parent, which is where the loose end stops.
        const Node plug = board.Child("LooseEnd").At(-229, fromY).Art(name, picture("plug")).At(52, 0);
        game->dragItems.push_back(MakeDraggable(plug, {post}));
        plug.Add<DragItemLineGuide>();
        game->jieXianZhuArray.push_back(post);
        game->colors.push_back(color);
        game->beforeDianXianArray.push_back(cables.Art("Loose", picture("cable_stub")).At(-299, fromY));
        // The stars of a good connection come from this object, so it stands at the post.
        const Node joined = cables.Child("Joined").At(322, toY).Faded(0);
        joined.Art("Cable", picture("cable_joined")).At(-346, -toY);
        game->afterDianXianArray.push_back(joined);
    }
    return game;
}

/// One look of the power box's cables and of the till's screen.
Node AddWiring(Node pack, std::string name, const Desk& desk, const char* cables, const char* screen) {
    const Vec2 box = desk.powerBox->AnchoredPosition();
    const Node wiring = pack.Art(std::move(name), cables).At(box);
    wiring.Art("Screen", screen).At(desk.till->AnchoredPosition() + kTillScreen - box);
    return wiring;
}

}  // namespace

Node AddTillRepair(Node canvas, const Desk& desk) {
    const Node holder = canvas.Layer("Repair");
    const Node pack = holder.Layer("Pack");
    const Ref<ShouYinJiXiuLiGameManager> game = holder.Add<ShouYinJiXiuLiGameManager>();
    game->qingJieGOPack = pack;

    const Node broken = AddWiring(pack, "Broken", desk, "cashier/wiring_loose", "cashier/screen_broken");
    AddAmbientStream(broken, Particles::Sparks, {-20, -80});
    game->xianBefore = broken;
    game->xianAfter = AddWiring(pack, "Mended", desk, "cashier/wiring_tidy", "cashier/screen_happy");
    game->finEvent.Bind({broken, [broken] { MyUGUI::Fade(broken, 0, 0.5f).SetDelay(0.3f); }});

    // Only the belt is wiped, so all of the dirt lies on it.
    const RubTask wipe =
        AddRubTask(pack, "Wipe", {.toolAt = {250, -165}, .areaAt = {-340, -163}, .areaSize = {520, 170}});
    wipe.dirt.Art("Mud", "props/stain_1").At(-195, 10).Scaled(1.3f);
    wipe.dirt.Art("Jam", "props/stain_3").At(-55, -10).Scaled(1.2f);
    wipe.dirt.Art("Paws", "props/stain_5").At(65, 22).Scaled(1.1f);
    wipe.dirt.Art("Goo", "props/stain_2").At(185, -6).Scaled(1.3f);
    KeepDirtInSight(wipe);
    AddAmbientStream(wipe.clean, Particles::Sparkle)->style.area = {460, 120};
    game->maBu = wipe.control;

    const Node button = AddRoundButton(pack, "CableBtn", "plug").At(250, -130).Scaled(1.35f);
    Beckon(button, Lure::Ripples);
    MakePopUp(button);
    game->dianXianBtn = button.Get<Button>();
    game->dianXianGame = AddWireGame(pack);
    return holder;
}

}  // namespace shop::content::cashier
