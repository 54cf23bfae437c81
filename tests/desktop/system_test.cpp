#include "desktop/system.h"

#include <gtest/gtest.h>

namespace shop::desktop {
namespace {

TEST(SystemTest, NamesTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), "Chinese");
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "English");
    EXPECT_EQ(LanguageOfLocale("fry_NL"), "Unknown");
}

TEST(SystemTest, OpensOnlyAddresses) {
    EXPECT_TRUE(IsOpenableLink("https://example.org/?a=1&b=$(2)"));
    for (const char* link : {"", "--help", "/bin/sh", "javascript:x", "https://example.org/\nmore"}) {
        EXPECT_FALSE(IsOpenableLink(link)) << link;
    }
}

}  // namespace
}  // namespace shop::desktop
