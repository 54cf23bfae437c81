#include "platform/draw/display.h"

#include <algorithm>
#include <functional>

#include "platform/core/log.h"
#include "platform/devices.h"
#include "platform/draw/damage.h"
#include "platform/draw/graphic.h"
#include "platform/draw/painter.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/canvas.h"

namespace shop::Display {
namespace {

struct DisplayState {
    TextureCache textures;
    std::vector<PlacedGraphic> graphics;
    DrawList list;
    DrawList onScreen;
    DrawList backdrop;                 ///< What of `onScreen` the device keeps a picture of.
    std::vector<int> stillFrames;      ///< For each batch of `onScreen`, how long it has kept still.
    std::optional<std::string> scene;  ///< The one last drawn.
};

enum class Occasion { Frame, Preparation, Snapshot };

void Paint(Painter& painter, const PlacedGraphic& placed) {
    painter.MoveTo(placed);
    Guarded(placed.object->name, [&] { placed.graphic->Draw(painter); });
}

void PaintSeen(Painter& painter, const std::vector<PlacedGraphic>& graphics) {
    for (const PlacedGraphic& placed : graphics) {
        if (placed.graphic->color.a > 0) Paint(painter, placed);
    }
}

void PrepareSubtree(const SceneObject& object, Painter& painter, const TextureCache& textures) {
    for (const auto& component : object.ComponentList()) {
        if (!component->Type().Is(Graphic::kType) || !textures.HasRoom()) continue;
        Paint(painter,
              {static_cast<const Graphic*>(component.get()), &object, object.WorldMatrix(), 1, {}, 0});
    }
    for (const auto& child : object.ChildList()) PrepareSubtree(*child, painter, textures);
}

/// What has only to scroll into view comes first, in case there is no room for all that is switched off.
void PrepareUnseen(DisplayState& state) {
    Painter painter(state.textures, nullptr);
    for (const PlacedGraphic& placed : state.graphics) {
        if (state.textures.HasRoom()) Paint(painter, placed);
    }
    for (const auto& root : Scene::Roots()) PrepareSubtree(*root, painter, state.textures);
}

const DrawList& BuildFor(Occasion occasion) {
    auto& state = RunState<DisplayState>();
    const bool newScene = state.scene != Scene::Name();
    state.textures.BeginFrame(newScene || occasion == Occasion::Snapshot);
    state.list.screenSize = Screen::Size();
    state.list.batches.clear();
    state.list.vertices.clear();

    CollectBackToFront(Purpose::Drawing, state.graphics);
    if (newScene) {
        // A new scene's drawings are rasterised side by side, so that its first picture, and the game's,
        // waits for the slowest alone.
        DrawList unused;
        Painter asking(state.textures, &unused);
        state.textures.RasteriseTogether([&] { PaintSeen(asking, state.graphics); });
    }
    Painter painter(state.textures, &state.list);
    PaintSeen(painter, state.graphics);
    if (newScene) {
        state.scene = Scene::Name();
        if (occasion == Occasion::Preparation) PrepareUnseen(state);
        state.textures.FreeIdle();
        Devices::Current().graphics->ReleaseMemory();
    }
    state.textures.EndFrame();
    return state.list;
}

}  // namespace

const DrawList& Build() {
    // Behind the loader's curtain, nobody sees that a scene's first frame is a long one.
    return BuildFor(SceneLoader::IsLoading() ? Occasion::Preparation : Occasion::Frame);
}

void Prepare() {
    BuildFor(Occasion::Preparation);
}

Refreshed Refresh() {
    auto& state = RunState<DisplayState>();
    if (Build() == state.onScreen) return {};
    const Changes changes = Compare(state.onScreen, state.list);
    std::swap(state.list, state.onScreen);
    std::vector<int> stillFrames(state.onScreen.batches.size(), 0);
    for (std::size_t batch = 0; batch < stillFrames.size(); ++batch) {
        if (const std::optional<std::size_t> was = changes.was[batch]) {
            stillFrames[batch] = std::min(state.stillFrames[*was] + 1, kFramesStillForBackdrop);
        }
    }
    for (const Changes::Part& part : changes.parts) {
        if (part.batch < stillFrames.size()) stillFrames[part.batch] = 0;
    }
    state.stillFrames = std::move(stillFrames);
    if (changes.areas.empty()) return {};
    Backdrop backdrop{ChooseBackdrop(state.onScreen, state.stillFrames), {}};
    if (std::ranges::none_of(backdrop.held, std::identity{})) {
        // One that is not kept up to date is drawn whole when it is next used.
        state.backdrop = {};
        Devices::Current().graphics->Present(state.onScreen, changes.areas, nullptr);
        return {true, changes.farthestMove};
    }
    DrawList held = Select(state.onScreen, backdrop.held);
    const Changes backdropChanges = Compare(state.backdrop, held);
    state.backdrop = std::move(held);
    backdrop.changed = backdropChanges.areas;
    Devices::Current().graphics->Present(state.onScreen, changes.areas, &backdrop);
    return {true, changes.farthestMove};
}

const DrawList& Shown() {
    return RunState<DisplayState>().onScreen;
}

void Invalidate() {
    RunState<DisplayState>().onScreen = {};
    RunState<DisplayState>().backdrop = {};
    RunState<DisplayState>().stillFrames.clear();
}

Bitmap Capture() {
    return Devices::Current().graphics->Capture(BuildFor(Occasion::Snapshot));
}

Bitmap Photograph() {
    return Devices::Current().graphics->Capture(BuildFor(Occasion::Frame));
}

}  // namespace shop::Display
