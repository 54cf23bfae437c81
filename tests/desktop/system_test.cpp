/*
 * Tests how a locale is turned into a language name, which links count as openable, and how a link
 * is handed to xdg-open. For the last, the fixture puts a script of that name first in PATH. The
 * script notes its arguments in one file and takes its exit status from another, so no real
 * browser starts.
 */
#include "desktop/system.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "desktop/folders.h"
#include "platform/core/log.h"

namespace shop::desktop {
namespace {

TEST(SystemTest, NamesTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), "Chinese");
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "English");
    // Comparing only the first two letters would take "fry" for French.
    EXPECT_EQ(LanguageOfLocale("fry_NL"), "Unknown");
}

TEST(SystemTest, OpensOnlyAddressesWithoutControlOrDirectionMarks) {
    // The characters here lie just outside the refused ranges, such as U+00A0 after the control
    // characters and U+2029 before U+202A.
    for (const char* link :
         {"https://example.org/?a=1&b=$(2)", "https://example.org/caf\u00e9?q=\u00a0\u007e",
          "market://details?id=\u2029\u202f\u2065\u206a\u5e97"}) {
        EXPECT_TRUE(IsOpenableLink(link)) << Format("{:?}", link);
    }
    // These include the ends of the refused ranges, and two broken pieces of UTF-8: a lone \x9b
    // and a \xc2 with nothing after it.
    for (const char* link :
         {"", "--help", "/bin/sh", "javascript:x", "mailto:someone@example.org", "https://example.org/\nmore",
          "https://example.org/\x7f", "https://example.org/\u0080", "https://example.org/\u009b[2J",
          "https://example.org/\u202a", "https://evil.example/\u202egro.elpmaxe",
          "https://example.org/\u2066", "https://example.org/\u2069", "https://example.org/\x9b",
          "https://example.org/\xc2"}) {
        EXPECT_FALSE(IsOpenableLink(link)) << Format("{:?}", link);
    }
}

/// The desktop's opener replaced, for the test, by one that notes what it was given and fails when told to.
class Opener : public ::testing::Test {
protected:
    Opener() : path_(std::getenv("PATH")) {
        std::ofstream(folder_.Path() / "xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.heard\"\necho out\necho err >&2\n"
               "exit \"$(cat \"$0.answer\")\"\n";
        std::filesystem::permissions(folder_.Path() / "xdg-open", std::filesystem::perms::owner_all);
        // The old PATH stays behind the folder, because the script still needs `cat`.
        setenv("PATH", (folder_.Path().string() + ":" + path_).c_str(), 1);
    }
    ~Opener() override { setenv("PATH", path_.c_str(), 1); }

    /// Whether the opener says it opened `link`, when it exits with `exitStatus`.
    bool Open(const std::string& link, int exitStatus) {
        std::ofstream(folder_.Path() / "xdg-open.answer") << exitStatus;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Waiting for the result here means that the script has run before the captured output and
        // its notes are read.
        const bool opened = OpenLink(link).get();
        printed_ = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        return opened;
    }
    std::string Heard() const {
        std::ostringstream heard;
        heard << std::ifstream(folder_.Path() / "xdg-open.heard").rdbuf();
        return heard.str();
    }

    TemporaryFolder folder_;
    std::string path_;
    std::string printed_;
};

TEST_F(Opener, HearsALinkWholeWithNoShellAndTellsWhetherItOpened) {
    const std::string gone = (folder_.Path() / "gone").string();
    // A shell would run one of the `touch` commands in this link and so create `gone`. The "1"
    // heard first is the number of arguments.
    const std::string link = "https://example.org/a b?q='x'&r=$(touch " + gone + ")\";touch " + gone;
    EXPECT_TRUE(Open(link, 0));
    EXPECT_EQ(Heard(), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_EQ(printed_, "");
    // The opener has been waited for: no child of the game is left to linger.
    EXPECT_LE(waitpid(-1, nullptr, WNOHANG), 0);

    EXPECT_FALSE(Open("market://details?id=x", 3));
    EXPECT_EQ(Heard(), "1\nmarket://details?id=x\n");
}

}  // namespace
}  // namespace shop::desktop
