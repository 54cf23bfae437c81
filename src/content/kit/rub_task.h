#pragma once

#include <vector>

#include "content/kit/node.h"
#include "interaction/rubbing/rub_task.h"

namespace shop::content {

/// Something to rub with.
struct RubTool {
    std::string_view picture;
    Vec2 workingEnd;  ///< The part that goes under the finger, as shares of the picture from its bottom left.
    std::string_view sound;
    std::string_view particle;
};

namespace rub_tool {
inline constexpr RubTool kCloth{"props/cloth", {0.5f, 0.5f}, "rub", "effects/bubble"};
inline constexpr RubTool kMop{"props/mop", {0.5f, 0.16f}, "splash", "effects/water_drop"};
inline constexpr RubTool kVacuum{"props/vacuum", {0.5f, 0.12f}, "whoosh", "effects/dust_puff"};
}  // namespace rub_tool

struct RubTaskPlan {
    RubTool tool = rub_tool::kCloth;
    Vec2 toolAt{0};  ///< Where the working end rests. Long tools reach 240 units above it.
    Vec2 areaAt{0};
    Vec2 areaSize{360, 220};
    std::vector<std::string_view> dirt = {};  ///< Pictures to strew over the area.
    float seconds = 3;                        ///< Of steady rubbing.
};

struct RubTask {
    Ref<DragWithFloatValue2> control;  ///< `Play` brings the tool; `finEvent` comes exactly once.
    Node root;                         ///< Holds all of it.
    Node dirt;                         ///< The rubbed area. What a scene puts in it fades away too.
    Node clean;                        ///< In the same place, for what is to fade in.
    Node tool;
};

/// A patch of dirt, there from the start, and the tool that rubs it away. The scene must also have a hint
/// overlay, a progress bar and an effect spawner.
///
///     game->tuoBa = AddRubTask(floor, "Mop", {.tool = rub_tool::kMop, .toolAt = {420, -200},
///                                             .areaAt = {0, -180}, .dirt = {"props/puddle"}}).control;
RubTask AddRubTask(Node parent, std::string name, const RubTaskPlan& plan);

/// Lays a paler copy of the pictures in `dirt` just under it, which stays while the dirt fades, so that what
/// is left to clean is plain to see until the scene takes the copy away. Called once the dirt lies where it
/// stays.
Node AddDirtLeft(Node dirt);

/// Keeps what is left of the task's dirt plain to see until the last rub, which takes the copy too.
void KeepDirtInSight(const RubTask& task);

}  // namespace shop::content
