/*
 * Plays the title scene through to the hall or to a quit game, with one case for each errand
 * there. The scene's play works in turns: it answers the consent card if there is one, lets the
 * opening finish, runs the case's errand once and then presses the start button. Errands tap by
 * path and throw `Stuck` when the game does not react as expected. A second play, bound to no
 * scene, closes a link notice that opens outside an errand.
 */
#include <filesystem>

#include "content/adverts/advert_card.h"
#include "playtest/player.h"
#include "services/store/link_notice.h"
#include "ui/panels/view_item_display.h"

namespace shop::playtest {
namespace {

/// Long enough for the lettering and the buttons to arrive.
constexpr double kOpeningTime = 3;

// `what` completes the sentence "expected ...", so word it as a noun phrase.
void Expect(bool holds, const char* what) {
    if (!holds) throw Stuck(Format("expected {}", what));
}

// Waits for the button first, so callers can chain taps on cards that are still arriving.
void TapOn(Player& player, std::string_view path) {
    player.WaitUntil(path, [&] { return static_cast<bool>(player.Touchable(path)); });
    player.TryTap(path);
    player.Wait(0.5);
}

// The name of the title's picture tells which language is on: "ui/title_en" leads to the Chinese
// button, any other name to the English one. Comparing the names afterwards proves that the title
// itself was redrawn.
void ChangeLanguage(Player& player) {
    const auto lettering = [&] { return player.Find("Lettering")->Get<Image>()->picture.Name(); };
    const std::string before = lettering();
    TapOn(player, "LanguageButton");
    player.Shot("panel");
    TapOn(player, before == "ui/title_en" ? "Card/Chinese" : "Card/English");
    player.Shot("chosen");
    TapOn(player, "LanguagePanel/Card/Close");
    Expect(lettering() != before, "the title in the other language");
    player.Shot("changed");
}

void TrySideButtons(Player& player) {
    TapOn(player, "MusicBtn");
    Expect(!Music::IsMusicOn(), "the music to be off");
    TapOn(player, "RateButton");
    player.Shot("rating");
    TapOn(player, "Rating/Card/Ok");
    TapOn(player, "LikeButton");
    TapOn(player, "Common/Card/Ok");
    TapOn(player, "bear/Figure");
}

// A scene may have no `LinkNotice`, hence the null test before its view is asked.
bool IsNoticeOpen(Player& player) {
    const Ref<LinkNotice> notice = player.Find<LinkNotice>();
    return notice && notice->view->isShowing();
}

// Both the scene-less play's move and the last step of `TryLink`. It returns once the note has
// faded out fully, so the next tap does not meet it.
void ReadTheNotice(Player& player) {
    player.Wait(0.6);
    player.Shot("link-notice");
    TapOn(player, "LinkNotice/Card/Ok");
    const Ref<SceneObject> notice = player.Find<LinkNotice>()->Object();
    player.WaitUntil("the note to go", [&] { return Sight::AlphaOf(notice) == 0; });
}

/// A playtest opens no link, as a computer without a browser, or any computer with a store's link.
void TryLink(Player& player, std::string_view button, bool toAPage) {
    TapOn(player, button);
    Expect(IsNoticeOpen(player), "a note that the link could not be opened");
    const Ref<LinkNotice> notice = player.Find<LinkNotice>();
    // Privacy links lead to a page on disk, whose path the note must show; for the others that
    // part stays hidden.
    Expect(notice->pageWords->IsActive() == toAPage, toAPage ? "the page's place" : "no place for a link");
    if (toAPage) Expect(std::filesystem::exists(notice->pagePlace->text), "the page where it is said to be");
    ReadTheNotice(player);
}

void TryLinks(Player& player) {
    TapOn(player, "LanguageButton");
    TryLink(player, "Card/Privacy", true);
    TryLink(player, "Card/MoreGames", false);
    TapOn(player, "LanguagePanel/Card/Close");
}

void LeaveByBackKey(Player& player) {
    player.Press(Key::Back);
    player.Wait(0.5);
    player.Shot("common");
    TapOn(player, "Common/Card/Close");
    player.Press(Key::Back);
    TapOn(player, "Exit/Card/Stay");
    // Over an open card, the back key opens no other.
    TapOn(player, "HelpBtn");
    player.Press(Key::Back);
    player.Wait(0.5);
    player.Shot("help");
    Expect(!player.Find<content::AdvertCard>(), "no card over the grown-ups' help");
    TapOn(player, "Help/Card/CloseBtn");
    player.Press(Key::Back);
    player.Wait(0.5);
    player.Shot("exit");
    TapOn(player, "Exit/Card/Quit");
    // Reached if the tap on Quit and the wait after it return, which means that the game is still
    // running.
    throw Stuck("the game did not quit");
}

void Move(Player& player) {
    if (player.TryTap("LanguagePanel/Card/Close")) return;
    const std::string& errand = player.CurrentCase().label;
    if (player.Touchable("Agree")) {
        Expect(!Prefs::HasInt("Privacy consent"), "to be asked for consent only once");
        player.Shot("consent");
        if (errand == "links" && player.Once("policy")) TryLink(player, "Consent/Policy", true);
        player.TryTap(errand == "decline" ? "Decline" : "Agree");
        return;
    }
    if (player.Once("opening")) return player.Wait(kOpeningTime);
    player.Shot("title");
    // Spent on the first pass, so later turns just press the start button. The labels "first" and
    // "decline" match no errand here.
    if (player.Once("errand")) {
        if (errand == "language") ChangeLanguage(player);
        if (errand == "later") TrySideButtons(player);
        if (errand == "quit") LeaveByBackKey(player);
        if (errand == "links") TryLinks(player);
    }
    player.TryTap("StartButton");
}

bool IsInHall(Player& player) {
    return player.Visited().back() == "Map";
}

/// The player opens a game that has quit again, at the title.
bool HasQuit(Player& player) {
    return player.Visited() == std::vector<std::string>{"Start", "Start"};
}

// Spares a case the consent card, which `Move` accepts only while this preference is unset.
const PrefValues kConsented{{"Privacy consent", 1}};

const Registration kTitle(std::vector<Play>{
    // Having no scene, this comes before every scene's own play.
    {.when = IsNoticeOpen, .move = ReadTheNotice, .cases = {}},
    {.scene = "Start",
     .move = Move,
     .cases = {{.label = "first", .finished = IsInHall},
               {.label = "links", .finished = IsInHall},
               {.label = "decline", .finished = HasQuit},
               {.label = "language", .prefs = kConsented, .finished = IsInHall},
               {.label = "later", .prefs = kConsented, .finished = IsInHall},
               {.label = "quit", .prefs = kConsented, .finished = HasQuit}}},
});

}  // namespace
}  // namespace shop::playtest
