#include "content/scenes/hall/hall_scene.h"

#include "content/kit/node.h"

namespace shop::content {
namespace {

void Build() {
    const Node canvas = Node::RootCanvas();
    canvas.Layer("Wall").Tinted(palette::kMint);
    canvas.Art("Customer", "customers/bear/body").Art("Eyes", "customers/bear/eyes_open");
    const Node home =
        canvas.Art("HomeButton", "ui/button_orange").Pinned(edge::kTopLeft, 80, -80).Touchable();
    home.Art("Icon", "icons/home").At(0, 3);
    home.Add<Button>()->onClick.Bind({home, [] { SceneLoader::Load("Start"); }});
    Music::Play("hall");
}

}  // namespace

void AddHallScene(Catalog& catalog) {
    catalog.scenes.push_back({"Map", Build});
}

}  // namespace shop::content
