/*
 * Checks that what is saved comes back: shown items, placed objects, level and coins, pictures,
 * and settings read from a text file. The fixture's helpers build one saving component each on the
 * canvas, and a test then saves, disturbs the state and loads, or feeds in a text of its own.
 * Damaged or foreign input must be skipped or logged as an error, leaving the rest as it was.
 */
#include <fstream>

#include "foundation/saving/display_sl.h"
#include "foundation/saving/game_object_sl.h"
#include "foundation/saving/player_save_data.h"
#include "foundation/saving/saved_files.h"
#include "support/game_test.h"

namespace shop {
namespace {

class SavingTest : public GameTest {
protected:
    Ref<GameObjectSL> Table() {
        const auto table = canvas.Add<GameObjectSL>();
        table->itemParent = canvas.Child("Table");
        // A record loads only if its name is among these templates; a test uses the missing "Lost"
        // for the other case.
        table->prefabs = {Node::Template("Cup"), Node::Template("碗")};
        return table;
    }

    /// A painting of 3 x 3 pixels that is saved as 2 x 4, with a red one at its bottom left.
    Ref<Texture2DSL> Painting() {
        const auto painting = canvas.Add<Texture2DSL>();
        painting->image = canvas.Add<Image>();
        // The picture starts opaque white, so that red marks one corner and clear pixels can come
        // only from the enlarged area.
        painting->image->picture = Picture::FromBitmap({3, 3, {255, 255, 255, 255}});
        painting->image->picture.SetPixel(0, 0, kRed);
        painting->width = 2;
        painting->height = 4;
        return painting;
    }

    /// Remembers which children of `outfit` show, by position or by name, under `key`.
    static Ref<DisplaySL> Record(const Node& outfit, bool byIndex, const std::string& key = "Outfit") {
        const auto record = outfit.Add<DisplaySL>();
        record->keyName = key;
        record->saveWithIndex = byIndex;
        record->displayParents = {outfit};
        record->Init();
        return record;
    }

    static constexpr Color kRed{1, 0, 0, 1};
    // A copy taken when the fixture is made, so it stays put when a test points the device's data
    // folder elsewhere.
    const std::filesystem::path folder = Devices::Current().dataFolder;
};

TEST_F(SavingTest, ShownItemsComeBackByPositionOrByName) {
    // The expected text also serves as the key, so the second pass cannot read what the first one
    // stored.
    for (const auto& [byIndex, text] : {std::pair{true, "0|3|"}, {false, "hat|bag|"}}) {
        const Node outfit = canvas.Child("Outfit");
        outfit.Child("hat");
        outfit.Child("bow").Inactive();
        // An item at half opacity counts as hidden, like the inactive "bow", which leaves
        // positions 0 and 3 as shown.
        outfit.Child("cape").Faded(0.5f);
        outfit.Child("bag");
        const auto record = Record(outfit, byIndex, text);
        // Nothing is stored under this key yet, so the load must leave the items alone; otherwise
        // the list saved next would be wrong.
        record->Load();
        record->Save();
        EXPECT_EQ(record->GetSaveList(), text);

        // Flipping turns "hat" and "bag" off and "bow" on, so the second load has to show some
        // items and hide others.
        for (const auto& item : record->displayItems) item->SetActive(!item->IsActiveSelf());
        record->Load();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(outfit->Child(i)->IsActiveSelf(), i == 0 || i == 3) << i;
    }
}

TEST_F(SavingTest, ALongListShowsEveryItemOfEachNameItHolds) {
    const Node outfit = canvas.Child("Outfit");
    for (const char* name : {"", "hat", "bow", "hat"}) outfit.Child(name).Inactive();
    const auto record = Record(outfit, false);
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += Format("junk{}|", i);
    // The doubled bars add empty names, which must not show the item at position 0 whose own name
    // is empty. The two hats, at 1 and 3, both appear for the single "hat".
    record->SetSaveList(text + "||hat|");
    record->Load();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(outfit->Child(i)->IsActiveSelf(), i % 2 == 1) << i;
}

TEST_F(SavingTest, AListShowsExactlyTheItemsItNames) {
    struct Case {
        bool byIndex;
        const char* text;
        const char* shown;  ///< Of the items "hat", "bow", "", "a|b", "hat", "7": 1 shown, 0 hidden.
    };
    // An empty text changes nothing and leaves the starting pattern 101010, while a lone bar is a
    // list without items and hides everything. Positions must be written plainly and lie within
    // range: "01", "6", "-1" and " 2" match nothing. Names must match in case, repeats do no harm,
    // and "a|b" cannot be found by name because the bar splits it in two.
    const Case cases[] = {
        {true, "", "101010"},          {true, "|", "000000"},           {true, "1|1|4|", "010010"},
        {true, "5", "000001"},         {true, "01|6|-1| 2|", "000000"}, {true, "||3|||hat|", "000100"},
        {false, "hat|", "100010"},     {false, "hat|hat|7|", "100011"}, {false, "a|b|", "000000"},
        {false, "0|1|Hat|", "000000"}, {false, "|bow||x", "010000"},    {false, "", "101010"},
    };
    for (const Case& test : cases) {
        const Node outfit = canvas.Child("Outfit");
        for (const char* name : {"hat", "bow", "", "a|b", "hat", "7"}) outfit.Child(name);
        const auto record = Record(outfit, test.byIndex);
        // Items at even positions start active, so a list that is ignored can be told from one
        // that hides or shows everything.
        for (int i = 0; i < 6; ++i) outfit->Child(i)->SetActive(i % 2 == 0);
        record->SetSaveList(test.text);
        record->Load();
        std::string shown;
        for (int i = 0; i < 6; ++i) shown += outfit->Child(i)->IsActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, test.shown) << test.byIndex << " " << test.text;
    }
}

TEST_F(SavingTest, PlacedObjectsComeBackInTheNextRun) {
    auto table = Table();
    for (const char* name : {"Lost", "碗"}) {
        // Place, angle and scale all differ from the defaults, so a field that was lost on the way
        // would show.
        const Node item = Node(table->itemParent).Child("Item").At(10.1f, -20).Turned(30).Scaled(2);
        item.Add<GameObjectInfo>()->valueName = name;
    }
    table->Save();
    Restart();
    // A new table with an empty parent is built after the restart, so its children can come only
    // from the saved text.
    table = Table();
    table->Load();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"找不到预制件:Lost"});
    // "Lost" is reported and left out, and the record after it is still loaded.
    ASSERT_EQ(table->itemParent->ChildCount(), 1);
    const auto bowl = GameObjectInfoJson::FromGameObject(table->itemParent->Child(0));
    EXPECT_EQ(bowl.name, "碗");
    EXPECT_EQ(bowl.localPos, Vec3(10.1f, -20, 0));
    EXPECT_EQ(bowl.localAngle, Vec3(0, 0, 30));
    EXPECT_EQ(bowl.localScale, Vec3(2));
}

TEST_F(SavingTest, DamagedRecordsAreSkippedAndDamagedFieldsKeepTheirDefaults) {
    const auto table = Table();
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Five records parted by "|$|": an object cut short, a byte that is not valid UTF-8, an array
    // in place of an object, brackets nested 100,000 deep, and one proper record with bad fields.
    // The deep one must not exhaust the stack.
    Prefs::SetText(table->saveKey,
                   "{\"name\":|$|\xff|$|[1]|$|" + deep +
                       R"(|$|{"name":"Cup","localPos":{"x":1e300,"y":4,"z":"a"},"localScale":7})");
    table->Load();
    ASSERT_EQ(table->itemParent->ChildCount(), 1);
    // The x is too large for a float and the z is text, so both fall back to 0 while y keeps its
    // 4. The scale is a number where an object belongs and stays at 1.
    EXPECT_EQ(table->itemParent->Child(0)->LocalPosition(), Vec3(0, 4, 0));
    EXPECT_EQ(table->itemParent->Child(0)->LocalScale(), Vec3(1));
}

TEST_F(SavingTest, ThePassedLevelOnlyRisesAndFirstCoinsComeOnce) {
    PlayerSaveData::SetPassedLevel(5);
    PlayerSaveData::SetPassedLevel(3);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 5);
    PlayerSaveData::ClearPassedLevel();
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), -1);

    PlayerSaveDataEx::CoinInit();
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 500);
    PlayerSaveDataEx::SetCoin(-4);
    // The balance is 0 here, because -4 was raised to it, yet the first 500 coins must not be
    // given again. A zero balance is therefore no sign of a first start.
    PlayerSaveDataEx::CoinInit();
    EXPECT_EQ(PlayerSaveDataEx::GetCoin(), 0);
    // Six of the seven levels are marked, so the random choice has one candidate left, the
    // seventh, counted from 1.
    EXPECT_EQ((SaveData{1, 1, 1, 1, 1, 1, 0}.GetRandomNewLevel()), 7);
}

TEST_F(SavingTest, APictureIsSavedFromItsBottomLeftCorner) {
    const auto painting = Painting();
    painting->SaveTexture();
    painting->LoadTexture();
    const Picture loaded = painting->image->picture;
    // Saving cuts the third column and adds a fourth row. Row 2 is the top row of the painting and
    // still white; row 3 lies above it and is clear.
    EXPECT_EQ(loaded.Size(), Vec2(2, 4));
    EXPECT_EQ(loaded.GetPixel(0, 0), kRed);
    EXPECT_EQ(loaded.GetPixel(1, 2), kWhite);
    EXPECT_EQ(loaded.GetPixel(1, 3), kClear);
}

TEST_F(SavingTest, APictureThatCannotBeWrittenOrWouldLeaveItsFolderIsAnError) {
    // The data folder is moved one level down, so that "../Out" would land in the fixture's
    // folder, where the test can look for it.
    Devices::Current().dataFolder = folder / "data";
    // A directory that already has the picture's file name makes writing the file fail.
    std::filesystem::create_directories(folder / "data/Blocked.png");
    const auto painting = Painting();
    for (const std::string& name :
         {std::string("Blocked"), std::string("../Out"), (folder / "Out").string()}) {
        painting->picName = name;
        const int linesBefore = TimesLogged("");
        painting->SaveTexture();
        EXPECT_EQ(TimesLogged(""), linesBefore + 1) << "only the error is logged";
        painting->LoadTexture();
        // One error comes from the save and one from the load.
        EXPECT_EQ(TakeErrors().size(), 2u) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "Out.png"));
    // A failed load leaves the 3 x 3 picture in place.
    EXPECT_EQ(painting->image->picture.Size(), Vec2(3));
}

TEST_F(SavingTest, ASettingIsReadByItsName) {
    Devices::Current().assetFolder = folder;
    // Spaces around the sign, Windows line ends and an empty line must not find their way into the
    // values.
    std::ofstream(folder / "configuration.txt") << "speed = 3\r\n\r\n名字=小店\r\n";
    EXPECT_EQ(TxtHandle::TxtReadStr("speed"), "3");
    EXPECT_EQ(TxtHandle::TxtReadStr("名字"), "小店");
    // "小店" stands in the file as a value, and a value is not found as a name.
    EXPECT_FALSE(TxtHandle::TxtReadStr("小店"));
}

}  // namespace
}  // namespace shop
