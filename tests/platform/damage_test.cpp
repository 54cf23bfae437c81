/*
 * Checks how two draw lists are compared to find what must be drawn again, and which batches can
 * be kept as a still backdrop. ListOf turns plain boxes into a draw list, Compare gives the
 * changed areas along with what changed and how far it moved, and ChooseBackdrop and Select split
 * off the batches that have kept still. A batch holds only a count of vertices, so the vertices
 * must lie in the list in the order of the batches. Expected areas are mostly given through
 * Around, as a changed area reaches one pixel further on each side than the box.
 */
#include "platform/draw/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/graphics_device.h"

namespace shop {
namespace {

constexpr glm::ivec2 kScreen{200, 100};

/// A plain quad, whose version stands for its colour.
struct Box {
    Rect area;
    std::uint64_t version = 1;
};

// Adds two triangles that share the diagonal from a to b, six vertices in all. That is the count
// ListOf gives to each batch.
void AddQuad(DrawList& list, const Rect& area) {
    const Vec2 a = area.min;
    const Vec2 b = area.max;
    for (const Vec2& corner : {a, Vec2{b.x, a.y}, b, a, b, Vec2{a.x, b.y}}) {
        list.vertices.push_back({corner, Vec2{0}, {}});
    }
}

// The order of the boxes is the order of drawing, so a later box lies over an earlier one.
DrawList ListOf(const std::vector<Box>& boxes, glm::ivec2 size = kScreen) {
    DrawList list;
    list.screenSize = size;
    for (const Box& box : boxes) {
        list.batches.push_back({nullptr, box.version, std::nullopt, 6});
        AddQuad(list, box.area);
    }
    return list;
}

/// What a box can draw on, with the pixel to spare.
Rect Around(const Rect& area) {
    return {area.min - 1.0f, area.max + 1.0f};
}

// A single area has to hold the whole part. Two areas that cover it only together do not count,
// and an empty list covers nothing.
bool Covers(const std::vector<Rect>& areas, const Rect& part) {
    return std::ranges::any_of(areas, [&part](const Rect& area) {
        return glm::all(glm::lessThanEqual(area.min, part.min)) &&
               glm::all(glm::lessThanEqual(part.max, area.max));
    });
}

const Rect kLeft{{10, 10}, {20, 20}};
const Rect kRight{{150, 60}, {170, 80}};
// Lies clear of kLeft and kRight even with the spare pixel, so changes to the three give separate
// areas.
const Rect kMiddle{{80, 30}, {120, 70}};

TEST(Changes, AreWhereBatchesDifferAndNowhereElse) {
    struct Case {
        const char* what;
        DrawList before;
        DrawList after;
        std::vector<Rect> areas;
    };
    // Shifted by 2 and 1. The old and new place together span 10, 10 to 22, 21, and the spare
    // pixel makes that 9, 9 to 23, 22.
    const Rect moved{{12, 11}, {22, 21}};
    // A new size, or no earlier screen at all, asks for the whole screen. A box that comes or goes
    // asks only for its own place, and one that lies outside the screen asks for nothing.
    const std::vector<Case> cases{
        {"nothing", ListOf({{kLeft}, {kRight}}), ListOf({{kLeft}, {kRight}}), {}},
        {"a new size", ListOf({{kLeft}}), ListOf({{kLeft}}, {300, 100}), {{Vec2{0}, {300, 100}}}},
        {"a lost screen", DrawList{}, ListOf({{kLeft}}), {{Vec2{0}, kScreen}}},
        {"a move", ListOf({{kLeft}, {kRight}}), ListOf({{moved}, {kRight}}), {{{9, 9}, {23, 22}}}},
        {"new pixels", ListOf({{kMiddle}, {kLeft, 1}}), ListOf({{kMiddle}, {kLeft, 2}}), {Around(kLeft)}},
        {"two changes apart",
         ListOf({{kLeft}, {kMiddle}, {kRight}}),
         ListOf({{kLeft, 2}, {kMiddle}, {kRight, 2}}),
         {Around(kLeft), Around(kRight)}},
        {"one going", ListOf({{kLeft}, {kMiddle}, {kRight}}), ListOf({{kLeft}, {kRight}}), {Around(kMiddle)}},
        {"one coming", ListOf({{kLeft}}), ListOf({{kLeft}, {kRight}}), {Around(kRight)}},
        {"off the screen", ListOf({{kLeft}}), ListOf({{kLeft}, {{{300, 0}, {310, 10}}}}), {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Compares the whole vector, so the order of the areas counts as well.
        EXPECT_EQ(Compare(each.before, each.after).areas, each.areas);
    }
}

TEST(Changes, HoldWhereTwoThingsChangedPlaces) {
    // Overlaps kMiddle from 80, 30 to 100, 50. Only there does it show which of the two is drawn
    // last, so that part at least must be reported when they swap.
    const Rect front{{60, 20}, {100, 50}};
    const std::vector<Rect> areas =
        Compare(ListOf({{kLeft}, {kMiddle, 1}, {front, 2}}), ListOf({{kLeft}, {front, 2}, {kMiddle, 1}}))
            .areas;
    EXPECT_TRUE(Covers(areas, {{80, 30}, {100, 50}}));
    EXPECT_FALSE(Covers(areas, kLeft));
}

TEST(Changes, OfABatchThatChangedInPlaceAreOnlyItsTrianglesThatDifferAndHowFarTheyMoved) {
    DrawList before;
    before.screenSize = kScreen;
    before.batches.push_back({nullptr, 1, std::nullopt, 12});
    AddQuad(before, kLeft);
    AddQuad(before, kRight);
    DrawList after = before;
    // Keeps the six vertices of the left quad and drops the right one, which is then added again 2
    // further along both axes.
    after.vertices.resize(6);
    AddQuad(after, {kRight.min + 2.0f, kRight.max + 2.0f});
    const Changes changes = Compare(before, after);
    // Old and new place of the right quad span 150, 60 to 172, 82 before the spare pixel. The left
    // quad is in the same batch but did not change, so it must not widen the area.
    EXPECT_EQ(changes.areas, (std::vector<Rect>{{{149, 59}, {173, 83}}}));
    // A shift of 2 on both axes is a distance of the square root of 4 + 4.
    EXPECT_FLOAT_EQ(changes.farthestMove, std::sqrt(8.0f));
}

TEST(Changes, MoveAsFarAsEachParticleMovedThoughOneWasLostAndAnotherMade) {
    struct Picture : Texture {
        void Update(const Bitmap&, glm::ivec2) override {}
        std::uint64_t Version() const override { return 1; }
    } const sparkle;
    const auto sparkles = [&sparkle](std::vector<float> lefts) {
        DrawList list;
        list.screenSize = kScreen;
        list.batches.push_back({&sparkle, 1, std::nullopt, static_cast<int>(lefts.size() * 6)});
        for (const float left : lefts) AddQuad(list, {{left, 40}, {left + 10, 50}});
        return list;
    };
    const DrawList before = sparkles({10, 60, 110});
    // The first particle is gone and the others moved by 1. Pairing them by position in the list
    // would match 10 with 61 and report 51.
    EXPECT_FLOAT_EQ(Compare(before, sparkles({61, 111})).farthestMove, 1);
    // The count is again three, so equal counts must not lead to pairing by position either. The
    // particle at 170 is new and has no move.
    EXPECT_FLOAT_EQ(Compare(before, sparkles({61, 111, 170})).farthestMove, 1);
    // Here none was lost: the first moved by 4 and the others by 1, and the largest counts.
    EXPECT_FLOAT_EQ(Compare(before, sparkles({14, 61, 111})).farthestMove, 4);
}

TEST(Changes, AreFewAreasThatCoverEveryChange) {
    std::vector<Box> before;
    std::vector<Box> after;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Vec2 corner{column * 200 + 50, row * 150 + 50};
            before.push_back({{corner, corner + 40.0f}, 1});
            after.push_back({{corner, corner + 40.0f}, 2});
        }
    }
    const std::vector<Rect> areas = Compare(ListOf(before, {1280, 720}), ListOf(after, {1280, 720})).areas;
    // There are 24 separate changes, so neighbours have to be merged to stay within 8 areas. More
    // than one must remain, or the whole span would be drawn again.
    EXPECT_LE(areas.size(), 8u);
    EXPECT_GT(areas.size(), 1u);
    for (const Box& box : after) EXPECT_TRUE(Covers(areas, box.area));
}

TEST(Changes, LieApartThoughTheThingsThatChangedCross) {
    // A bar across and a bar down, too far from each other's shape to be merged.
    const Rect across{{10, 45}, {190, 55}};
    const Rect down{{95, 5}, {105, 95}};
    const std::vector<Rect> areas =
        Compare(ListOf({{across}, {down}}), ListOf({{across, 2}, {down, 2}})).areas;
    ASSERT_GT(areas.size(), 1u);
    float pixels = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        pixels += areas[i].Size().x * areas[i].Size().y;
        // Rules out a box around both bars, which would take in the unchanged corners between
        // them.
        EXPECT_TRUE(Covers({Around(across)}, areas[i]) || Covers({Around(down)}, areas[i]));
        // Areas that overlapped would have the same pixels drawn twice.
        for (std::size_t j = i + 1; j < areas.size(); ++j) EXPECT_TRUE(areas[i].Overlap(areas[j]).IsEmpty());
    }
    const Vec2 overlap = Around(across).Overlap(Around(down)).Size();
    // With the spare pixel the bars are 182 by 12 and 12 by 92, and they cross in 12 by 12. That
    // makes 2184 + 1104 - 144 = 3144 pixels. As the areas lie apart and inside the bars, this sum
    // means that they cover both completely.
    EXPECT_FLOAT_EQ(pixels, 182 * 12 + 12 * 92 - overlap.x * overlap.y);
}

TEST(Changes, SayWhichBatchChangedWhere) {
    // The middle one goes from under the right one to above it.
    const Changes changes =
        Compare(ListOf({{kLeft}, {kMiddle}, {kRight}}), ListOf({{kLeft}, {kRight}, {kMiddle, 2}}));
    ASSERT_EQ(changes.parts.size(), 2u);
    // The middle box was number 1 in the list before and is number 2 in the list after, and its
    // area is reported for both. The right box also changed its number, but its area is not
    // reported.
    EXPECT_EQ(changes.parts[0].batch, 1u);
    EXPECT_EQ(changes.parts[1].batch, 2u);
    EXPECT_EQ(changes.parts[0].area, Around(kMiddle));
    EXPECT_EQ(changes.parts[1].area, Around(kMiddle));
}

TEST(Changes, TellWhereEachBatchWasInTheListBefore) {
    // The middle one goes from under the right one to above it, and changes.
    const Changes changes =
        Compare(ListOf({{kLeft}, {kMiddle}, {kRight}}), ListOf({{kLeft}, {kRight}, {kMiddle, 2}}));
    // One entry for each batch of the new list. The right box is found again at its old number 2,
    // while the middle one has both a new place in the order and a new version, so it counts as
    // new.
    EXPECT_EQ(changes.was, (std::vector<std::optional<std::size_t>>{0, 2, std::nullopt}));
    const Changes moved =
        Compare(ListOf({{kLeft}, {kMiddle}}), ListOf({{kLeft}, {{kMiddle.min + 2.0f, kMiddle.max}}}));
    // A batch that only changed its shape and kept its place in the order is still matched with
    // its old self.
    EXPECT_EQ(moved.was, (std::vector<std::optional<std::size_t>>{0, 1}));
}

TEST(Backdrop, HoldsWhatHasKeptStillButNothingOverWhatMoves) {
    const Rect wall{Vec2{0}, kScreen};
    const Rect shelf{{40, 20}, {160, 80}};
    const int still = kFramesStillForBackdrop;
    struct Case {
        const char* what;
        std::vector<Box> boxes;
        std::vector<int> stillFrames;
        std::vector<bool> held;
    };
    // A batch is held if it has been still for long enough and overlaps nothing below it that is
    // not held. Otherwise the backdrop would show it beneath the moving thing that it should
    // cover. Sharing only an edge, as at x = 20 in the fourth case, is no overlap.
    const std::vector<Case> cases{
        {"a thing moving over two still ones",
         {{wall}, {shelf}, {kMiddle}},
         {still, still, 0},
         {true, true, false}},
        {"a thing moving under a still one", {{kMiddle}, {wall}}, {0, still}, {false, false}},
        {"a still one beside what moves, and one over it",
         {{wall}, {kMiddle}, {kLeft}, {shelf}},
         {still, 3, still, still},
         {true, false, true, false}},
        {"a still one that only touches what moves",
         {{kLeft}, {{{20, 10}, {30, 20}}}},
         {0, still},
         {false, true}},
        {"one that has not kept still long enough", {{wall}, {kMiddle}}, {still - 1, 0}, {false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(ChooseBackdrop(ListOf(each.boxes), each.stillFrames), each.held);
    }
    // One batch that moves things at either side, and a still one between them.
    DrawList apart = ListOf({{kLeft}, {kRight}, {kMiddle}});
    // Only the batch entry goes and its six vertices stay. With a count of 12 the first batch now
    // owns the left and right quads, and the second still starts at the middle one.
    apart.batches.erase(apart.batches.begin());
    apart.batches.front().vertexCount = 12;
    // A box around the moving batch would contain the middle quad, but neither of its quads
    // touches it, so the middle one is held.
    EXPECT_EQ(ChooseBackdrop(apart, std::vector<int>{0, still}), (std::vector<bool>{false, true}));
}

TEST(Backdrop, IsTheHeldBatchesInTheirOrder) {
    const DrawList list = ListOf({{kLeft}, {kMiddle}, {kRight}});
    EXPECT_EQ(Select(list, {true, false, true}), ListOf({{kLeft}, {kRight}}));
    // With nothing held the list is empty but keeps its screen size.
    EXPECT_EQ(Select(list, {false, false, false}), ListOf({}));
}

}  // namespace
}  // namespace shop
