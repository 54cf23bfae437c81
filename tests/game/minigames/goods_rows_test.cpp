/*
 * Puts three row types through one script by way of their shared base GoodsRow: Init with a
 * picture and a count of 2, then two reductions, until the tick replaces the number. A table holds
 * what differs between them: the texts, the outline, and whether the row takes the given object
 * itself into its slot.
 */
#include "game/minigames/goods_rows/goods_rows.h"

#include "support/game_test.h"

namespace shop {
namespace {

using GoodsRowsTest = GameTest;

TEST_F(GoodsRowsTest, EachKindOfRowCountsDownToItsTick) {
    struct Case {
        const ComponentType& type;
        std::string first;
        std::string later;
        bool outlined;
        bool takesPicture;
    };
    const Case cases[] = {
        {RequirementDisplayItem::kType, "x2", "x1", true, true},
        {ReplenishmentDisplayItems::kType, "$2", "1", false, true},
        {RequirementDisplayItem2::kType, "X2", "X1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name);
        Ref<GoodsRow> row;
        Build([&] {
            row = canvas->Add(c.type).As<GoodsRow>();
            row->imageSlot = canvas.Child("Slot");
            row->numTxt = canvas.Label("Number", "", 30).Get<Text>();
            row->mark = canvas.Child("Tick");
        });
        const Node apple = canvas.Child("苹果").At(200, 50).Scaled(2);
        // Starts opposite to the expected state, so the later check passes only if Init sets the
        // outline.
        apple.Add<Outline>()->SetEnabled(!c.outlined);
        row->Init(apple, 2);

        const Ref<SceneObject> picture = row->imageSlot->Child(0);
        EXPECT_EQ(picture == apple, c.takesPicture);
        // The apple came in at (200, 50) with scale 2; the picture in the slot must carry none of
        // that.
        EXPECT_EQ(picture->LocalMatrix(), Mat4{1});
        EXPECT_EQ(picture->Get<Outline>()->IsEnabled(), c.outlined);
        EXPECT_EQ(row->key, "苹果");
        EXPECT_EQ(row->numTxt->text, c.first);

        // The argument is not the amount taken: after NumReduce(5) a count of 2 reads 1, and the
        // second call ends the row.
        row->NumReduce(5);
        Run(0.6);
        EXPECT_EQ(row->numTxt->text, c.later);
        EXPECT_EQ(row->mark->Get<AlphaGroup>()->alpha, 0);
        row->NumReduce(5);
        Run(0.6);
        EXPECT_FALSE(row->numTxt->Object()->IsActive());
        EXPECT_EQ(row->mark->Get<AlphaGroup>()->alpha, 1);
    }
}

}  // namespace
}  // namespace shop
