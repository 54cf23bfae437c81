/*
 * Builds a room in each wall style and checks on a narrow and a wide screen that wall and floor
 * together fill it and meet at the floor line.
 */
#include "content/kit/room.h"

#include "support/game_test.h"

namespace shop::content {
namespace {

using RoomTest = GameTest;

TEST_F(RoomTest, EveryStyleFillsEveryScreenAndKeepsItsFloorLine) {
    for (int style = 0; style <= static_cast<int>(Wall::Boards); ++style) {
        const Node room = AddRoom(canvas, {.wall = static_cast<Wall>(style),
                                           .floor = static_cast<Floor>(style % 4),
                                           .floorLine = -100,
                                           .trim = static_cast<Trim>(style % 3)});
        for (const glm::ivec2& pixels : {glm::ivec2{1024, 768}, glm::ivec2{2520, 1080}}) {
            Screen::Resize(pixels);
            const Rect screen = canvas->WorldRect();
            const Rect wall = room->Find("Wall")->WorldRect();
            const Rect floor = room->Find("Floor")->WorldRect();
            EXPECT_TRUE(Near(floor.min, screen.min));
            // The floor line of -100 on the canvas is -1 in world units, on both screens.
            EXPECT_TRUE(Near(floor.max, {screen.max.x, -1}));
            EXPECT_TRUE(Near(wall.min, {screen.min.x, -1}));
            EXPECT_TRUE(Near(wall.max, screen.max));
        }
    }
}

}  // namespace
}  // namespace shop::content
