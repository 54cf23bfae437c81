#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "platform/core/run_state.h"
#include "platform/devices.h"
#include "platform/storage/json.h"
#include "playtest/player.h"
#include "playtest/silent_service.h"
#include "playtest/stopwatch.h"
#include "services/recommended/game_slot.h"

namespace shop::playtest {
namespace {

constexpr char kHost[] = "https://games.invalid/";
/// Wall seconds after which the game's requests to a silent service have given up, with some to spare.
constexpr double kGivingUp = 3.5;

constexpr std::pair<const char*, const char*> kGames[] = {
    {"Cake Party", "victory/cake"},      {"Panda and Friends Go Shopping Together Again", "hall/customers"},
    {"Sunny Day", "hall/sun"},           {"小小园丁", "props/potted_plant"},
    {"Tick Tock", "props/wall_clock"},   {"Little Champion", "victory/trophy"},
    {"Surprise!", "victory/present_sky"}};

/// Stands in for the app-list service, with pictures of this game as the icons of others. Its replies are
/// made before play, so that `bench` times only the game's frames.
class CannedService : public HttpClient {
public:
    CannedService() {
        Json apps = Json::array();
        for (const auto& [name, picture] : kGames) {
            apps.push_back(
                {{"app_name", name}, {"app_image", kHost + std::string(picture)}, {"app_link", kHost}});
            icons_[picture] = Devices::Current().graphics->EncodePng(Picture::Named(picture).ToBitmap());
        }
        list_ = JsonText({{"status", "success"}, {"data", {{"num", apps.size()}, {"apps", apps}}}});
    }

    std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request) override {
        const std::string path = request.url.substr(std::size(kHost) - 1);
        return std::make_unique<EndedTransfer>(
            HttpReply{200, path.starts_with("port/") ? list_ : icons_[path]});
    }

private:
    std::string list_;
    std::map<std::string, std::string> icons_;
};

void OfferGames() {
    Devices::Current().http = std::make_shared<CannedService>();
    Devices::Current().appListHost = kHost;
}

/// The real web, asking a service that never answers.
void OfferGamesInSilence() {
    Devices::Current().appListHost = RunState<SilentService>().Address();
}

/// Each has a button of its name and "Btn".
const std::array<std::string, 4> kPanels{"Help", "GameList", "NextGameOffer", "ExitOffer"};

Ref<SceneObject> OpenPanelsCloseButton() {
    for (const std::string& panel : kPanels) {
        if (const auto button = Sight::Touchable(panel + "/Card/CloseBtn")) return button;
    }
    return nullptr;
}

/// Icons are decoded in the background.
bool ShowsEveryIcon() {
    return std::ranges::all_of(Sight::FindAll<RecommendedGameDisplayItem>(), [](const auto& game) {
        return !game->Object()->IsActive() || game->link.empty() || game->image->picture.Name().empty();
    });
}

void LookAt(Player& player, const std::string& panel) {
    if (!player.TryTap(panel + "Btn")) throw Stuck(panel + " has no button");
    player.Wait(1.5);
    player.AwaitBackground("the games' icons", ShowsEveryIcon);
    player.Shot(panel);
    if (panel != "Help") {
        const auto game = player.Touchable<RecommendedGameDisplayItem>();
        if (!game || game->link.empty()) throw Stuck(panel + " shows no game");
        player.TryTap(game->Object());
        // The game is not opened, since a playtest opens no link, and a note says so.
        player.Wait(1);
        player.Shot(panel + "-link");
        if (!player.TryTap("LinkNotice/Card/Ok"))
            throw Stuck("nothing said that the game could not be opened");
        player.WaitUntil("the note to go", [] { return static_cast<bool>(OpenPanelsCloseButton()); });
    }
    if (panel == "GameList") {
        const auto list = player.Find("GameList/Card/List");
        player.Drag({list, {0, -220}}, {list, {0, 220}});
        player.Wait(1);
        player.Shot("scrolled");
    }
    player.TryTap(OpenPanelsCloseButton());
    player.Wait(1.5);
}

bool ShowsAnyGame() {
    return std::ranges::any_of(Sight::FindAll<RecommendedGameDisplayItem>(), [](const auto& game) {
        return !game->link.empty() || game->image->picture.Name().empty();
    });
}

/// Each panel opens and closes twice while the requests wait, then the requests give up. Under `bench`, no
/// frame of it may wait on the network.
void OpenEachWhileTheServiceIsSilent(Player& player) {
    player.Wait(4);
    player.Timed(
        "title panels, silent service (wall)",
        [&] {
            for (int round = 0; round < 2; ++round) {
                for (const std::string& panel : std::span(kPanels).subspan(1)) {
                    if (!player.TryTap(panel + "Btn")) throw Stuck(panel + " has no button");
                    player.Wait(1);
                    if (ShowsAnyGame()) throw Stuck(panel + " shows a game that no service sent");
                    player.Shot(panel + " waiting");
                    player.TryTap(OpenPanelsCloseButton());
                    player.Wait(1);
                }
            }
            const Stopwatch wall(Stopwatch::Counts::Wall);
            player.AwaitBackground("the requests to give up", [&] { return wall.Seconds() > kGivingUp; });
        },
        Stopwatch::Counts::Wall);
    if (ShowsAnyGame()) throw Stuck("a panel shows a game that no service sent");
    player.TryTap("StartButton");
    player.Wait(2);
}

void LookAtEveryPanel(Player& player) {
    player.Wait(4);
    player.Shot("title");
    for (const std::string& panel : kPanels) LookAt(player, panel);
    player.TryTap("StartButton");
    player.Wait(2);
}

const Registration kPlays(std::vector<Play>{
    {.scene = "Start",
     .when = [](Player& player) { return player.CurrentCase().label == "services"; },
     .move = LookAtEveryPanel,
     .cases = {{.label = "services", .prefs = {{"Privacy consent", 1}}, .prepare = OfferGames}}},
    {.scene = "Start",
     .when = [](Player& player) { return player.CurrentCase().label == "silent service"; },
     .move = OpenEachWhileTheServiceIsSilent,
     .cases =
         {{.label = "silent service", .prefs = {{"Privacy consent", 1}}, .prepare = OfferGamesInSilence}}},
    {.scene = "Start",
     .when = [](Player&) { return static_cast<bool>(OpenPanelsCloseButton()); },
     .move = [](Player& player) { player.TryTap(OpenPanelsCloseButton()); },
     .cases = {}},
});

}  // namespace
}  // namespace shop::playtest
