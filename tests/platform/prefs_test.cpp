/*
 * Checks that a stored preference keeps its type: reading it as another type gives the caller's
 * default.
 */
#include "support/game_test.h"

namespace shop {
namespace {

using PrefsTest = GameTest;

TEST_F(PrefsTest, AValueOfAnotherTypeReadsAsAbsentAndCanBeReplaced) {
    Prefs::SetText("text", "12");
    Prefs::SetFloat("float", 3);
    Prefs::SetInt("int", 4);
    EXPECT_EQ(Prefs::GetInt("text", 100), 100);
    EXPECT_EQ(Prefs::GetInt("float", 100), 100);
    EXPECT_EQ(Prefs::GetFloat("int", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetText("int", "none"), "none");
    EXPECT_FALSE(Prefs::HasInt("text"));
    EXPECT_TRUE(Prefs::HasInt("int"));

    // Setting replaces both value and type, so the key now reads as an int.
    Prefs::SetInt("float", 3);
    EXPECT_EQ(Prefs::GetInt("float", 100), 3);
}

}  // namespace
}  // namespace shop
