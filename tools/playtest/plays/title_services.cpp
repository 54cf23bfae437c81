#include <algorithm>
#include <array>
#include <map>

#include "platform/devices.h"
#include "platform/storage/json.h"
#include "playtest/player.h"
#include "services/recommended/game_slot.h"

namespace shop::playtest {
namespace {

constexpr char kHost[] = "https://games.invalid/";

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
     .when = [](Player&) { return static_cast<bool>(OpenPanelsCloseButton()); },
     .move = [](Player& player) { player.TryTap(OpenPanelsCloseButton()); },
     .cases = {}},
});

}  // namespace
}  // namespace shop::playtest
