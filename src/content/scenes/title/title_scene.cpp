#include "content/scenes/title/title_scene.h"

#include "content/kit/node.h"

namespace shop::content {
namespace {

void Build() {
    const Node canvas = Node::RootCanvas();
    canvas.Layer("Sky").Tinted(palette::kSky);
    canvas.Art("Title", "ui/title_en").At(0, 130);
    const Node start = canvas.Art("StartButton", "ui/button_green").At(0, -150).Scaled(1.6f).Touchable();
    start.Art("Icon", "icons/play").At(0, 3);
    start.Add<Button>()->onClick.Bind({start, [] { SceneLoader::Load("Map"); }});
    Music::Play("title");
}

}  // namespace

void AddTitleScene(Catalog& catalog) {
    catalog.scenes.push_back({"Start", Build});
}

}  // namespace shop::content
