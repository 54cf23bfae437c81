// The one file that includes the test server, which is slow to compile.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "content/scenes/title/title_services.h"
#include "desktop/curl_client.h"
#include "desktop/graphics.h"
#include "foundation/http_post_and_get.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "services/recommended/recommended_panels.h"
#include "support/game_test.h"

namespace shop::desktop {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using Slots = Refs<RecommendedGameDisplayItem>;

/// The game's web, which also counts the replies of the app-list service that it has handed over.
class Watched : public HttpClient {
public:
    explicit Watched(std::shared_ptr<HttpClient> web) : web_(std::move(web)) {}

    std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request) override {
        std::unique_ptr<HttpTransfer> transfer = web_->Begin(request);
        // Icons and other downloads pass through unwrapped and uncounted.
        if (request.url.find("/port/api/appList") == std::string::npos) return transfer;
        return std::make_unique<Transfer>(std::move(transfer), listReplies);
    }

    int listReplies = 0;

private:
    struct Transfer : HttpTransfer {
        Transfer(std::unique_ptr<HttpTransfer> transfer, int& replies)
            : transfer(std::move(transfer)), replies(replies) {}

        std::optional<HttpReply> Poll() override {
            std::optional<HttpReply> reply = transfer->Poll();
            // `++replies` is at least 1 and so turns `counted` true. Polling a finished transfer
            // again then adds nothing.
            if (reply && !counted) counted = ++replies;
            return reply;
        }
        HttpReply WaitForReply() override { return transfer->WaitForReply(); }

        std::unique_ptr<HttpTransfer> transfer;
        // Refers to the counter in Watched, which therefore has to outlive its transfers.
        int& replies;
        bool counted = false;
    };

    std::shared_ptr<HttpClient> web_;
};

/// Runs a server on the loopback address for as long as it exists.
struct Serving {
    // Binding comes first, so `port` is known before the thread starts. The constructor returns
    // only once the server runs, and a test may send its request at once.
    explicit Serving(httplib::Server& toRun) : server(toRun), port(server.bind_to_any_port("127.0.0.1")) {
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping lets `listen_after_bind` return. The jthread joins when it is destroyed just
    // afterwards, and would wait forever on a server that still listened.
    ~Serving() { server.stop(); }

    httplib::Server& server;
    int port;
    std::jthread thread;
};

class Web : public GameTest {
protected:
    Web() {
        // Keeps curl from sending requests for the loopback address through a proxy named in the
        // environment.
        setenv("no_proxy", "*", 1);
        Devices& devices = Devices::Current();
        // Has to precede the routes below, which capture the plain pointer to these graphics.
        devices.graphics = MakeHeadlessGraphics(devices.assetFolder);
        devices.http = web;
        // Closes each connection after one reply, so that idle ones do not occupy the server's
        // threads.
        server.set_keep_alive_max_count(1);
        server.Get("/port/api/appList", [this](const Request& request, Response& response) {
            // Counted before `answer` runs, so a handler that reads `listRequests` finds its own
            // request included.
            ++listRequests;
            answer(request, response);
        });
        // An icon is as many pixels wide as its address says, which tells one from another.
        server.Get(R"(/icon/(\d+))",
                   [graphics = devices.graphics.get()](const Request& request, Response& response) {
                       response.body = graphics->EncodePng({std::stoi(request.matches[1]), 1});
                   });
        // A picture whose data no longer matches its check sum.
        server.Get("/damaged", [graphics = devices.graphics.get()](const Request&, Response& response) {
            response.body = graphics->EncodePng({8, 8});
            // The four letters "IDAT" are followed by the two-byte zlib header, so offset 6 is the
            // first byte of compressed data. Changing it leaves the header whole but breaks the
            // chunk's check sum.
            ++response.body[response.body.find("IDAT") + 6];
        });
        // The test names the target in the query, which lets it send the client to a file as well
        // as to a web address.
        server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/hang", [this](const Request&, Response&) { Hang(); });
        // Sends back what arrived, with the status from the address. A body "a=1" with token "t"
        // comes back as "a=1|application/x-www-form-urlencoded|t".
        server.Post(R"(/echo/(\d+))", [](const Request& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.body = Format("{}|{}|{}", request.body, request.get_header_value("Content-Type"),
                                   request.get_header_value("token"));
        });
        serving.emplace(server);
        // The port is known only now, and the address must be set before the panels are built,
        // since without one they get no buttons.
        host = devices.appListHost = Format("http://127.0.0.1:{}", serving->port);
        BuildPanels();
    }
    // Frees handlers that still wait in Hang. The server could not finish its threads otherwise,
    // and the test would never end.
    ~Web() override { released = true; }

    // Replaces the scene, so a test that builds again has to ask for `Instance()` again too.
    void BuildPanels() {
        Build([&] { content::AddRecommendedGames(canvas, canvas); });
    }
    // Runs on a server thread. `hanging` tells the test that the request has arrived, and
    // `released` lets the reply go; both are atomic because two threads use them.
    void Hang() {
        hanging = true;
        while (!released) std::this_thread::sleep_for(5ms);
    }
    // Name, picture width and link share one number: game 2 is "Game 2", has an icon 2 pixels wide
    // and links to "game2".
    Json List(int count) const {
        Json apps = Json::array();
        for (int i = 1; i <= count; ++i) {
            apps.push_back({{"app_name", Format("Game {}", i)},
                            {"app_image", Format("{}/icon/{}", host, i)},
                            {"app_link", Format("market://details?id=game{}", i)}});
        }
        return {{"status", "success"}, {"data", {{"num", count}, {"apps", apps}}}};
    }
    // Changes one spot of a good list, which leaves that spot as the only reason to refuse it. A
    // path that is not there yet, such as "/more", is added.
    Json ListWith(const char* path, const Json& value, int count = 3) const {
        Json list = List(count);
        list[Json::json_pointer(path)] = value;
        return list;
    }
    static httplib::Server::Handler Saying(std::string body, int status = 200) {
        // Copies the body and status, because the handler runs long after this call has returned.
        return [=](const Request&, Response& response) {
            response.status = status;
            response.body = body;
        };
    }
    /// Runs frames in real time.
    bool Soon(const std::function<bool()>& holds, int frames = 1000) {
        // The condition is tested before each frame and once more at the end. With 2 ms of sleep a
        // frame, the default of 1000 frames lasts at least 2 s.
        for (; frames > 0 && !holds(); --frames) {
            Frame();
            std::this_thread::sleep_for(2ms);
        }
        return holds();
    }
    // Downloaded pictures have no name, while the one a slot starts with does.
    static bool HasIcon(Ref<RecommendedGameDisplayItem> slot) { return slot->image->picture.Name().empty(); }
    // A multiset, because an offer may place its games in any order. Empty slots count as "".
    static std::multiset<std::string> Names(const Slots& slots) {
        std::multiset<std::string> names;
        for (const auto& slot : slots) names.insert(slot->txt->text);
        return names;
    }
    static Slots Grid() {
        return RecommendedGameListCtrl::Instance()
            ->subViewContent->GetAllInChildren<RecommendedGameDisplayItem>();
    }

    /// Runs frames until the game has had so many lists in all, and one more frame to read the last.
    bool Listed(int replies, int frames = 1000) {
        const bool came = Soon([&] { return web->listReplies >= replies; }, frames);
        Frame();
        return came;
    }
    /// `HttpPostAndGet::HttpGet` in a routine, run until it ends.
    std::string Get(const std::string& url) {
        // Shared with the routine, which may still write its result after Soon has given up
        // waiting.
        const auto text = std::make_shared<std::optional<std::string>>();
        ExitWithRecommendedGame::Instance()->StartRoutine(GetInto(url, text));
        Soon([&] { return text->has_value(); });
        // Sets a request that never ended apart from one that ended with an empty text.
        return text->value_or("(no reply)");
    }
    // Takes its arguments by value: a coroutine goes on after the caller's expression has ended,
    // when references to temporaries would dangle.
    static Routine GetInto(std::string url, std::shared_ptr<std::optional<std::string>> text) {
        *text = co_await HttpPostAndGet::HttpGet(url, "");
    }

    const std::shared_ptr<Watched> web = std::make_shared<Watched>(MakeCurlClient());
    // Server threads read this, so a test replaces it only when no list request is about to call
    // it.
    httplib::Server::Handler answer;
    std::atomic<int> listRequests = 0;
    std::atomic<bool> hanging = false;
    std::atomic<bool> released = false;
    std::string host;
    httplib::Server server;
    // Declared last and so destroyed first: the server stops before the members that its handlers
    // use are gone.
    std::optional<Serving> serving;
};

TEST_F(Web, TheListShowsEachGameWithItsOwnIconAndFetchesOnce) {
    answer = [&](const Request& request, Response& response) {
        const std::string type = request.get_param_value("type");
        // The list of type 2 offers four games but sets "num" to 2, so only two of them may fill
        // the top slots. Type 5 fills the grid with twelve.
        response.body = (type == "2" ? ListWith("/data/num", 2, 4) : type == "5" ? List(12) : Json()).dump();
    };
    const auto panel = RecommendedGameListCtrl::Instance();
    finger.Tap(Scene::FindObject("GameListBtn"));
    ASSERT_TRUE(Soon([&] { return std::ranges::count_if(Grid(), HasIcon) == 12; }));
    // "Game 7" must sit beside a picture 7 pixels wide, so icons that were swapped between slots
    // would show here.
    for (const auto& slot : Grid())
        EXPECT_EQ(slot->txt->text, Format("Game {}", slot->image->picture.Size().x));
    EXPECT_EQ(Names(panel->topViewItems), (std::multiset<std::string>{"Game 1", "Game 2", "", ""}));
    EXPECT_EQ(panel->subViewContent->Size().y, 630);
    EXPECT_EQ(panel->subViewContent->AnchoredPosition().y, -315);
    EXPECT_EQ(panel->ScrollViewContent->Size().y, 961);

    Run(1);
    finger.Tap(panel->topViewItems[1]->Object());
    EXPECT_EQ(adPlugin->calls, std::vector<std::string>{"ShowNewGame market://details?id=game2"});
    panel->Show();
    // One request for type 2 and one for type 5.
    EXPECT_EQ(listRequests, 2);
}

TEST_F(Web, TheOffersChooseAnewFromEachReplyAndNeverShowAGameTwice) {
    const auto exit = ExitWithRecommendedGame::Instance();
    answer = Saying(List(3).dump());
    exit->Show();
    ASSERT_TRUE(Listed(1));
    answer = Saying(List(2).dump());
    exit->Show();
    ASSERT_TRUE(Listed(2));
    // The first reply filled three slots and this one has two games, so the third slot must be
    // cleared and not keep its old game.
    EXPECT_EQ(Names(exit->displayItems), (std::multiset<std::string>{"Game 1", "Game 2", ""}));
    Run(2);
    finger.Tap(exit->exitBtn->Object());
    EXPECT_TRUE(App::HasQuit());

    const auto next = GameOverWithRecommendedGame::Instance();
    int closed = 0;
    next->closeEvent.Add(Counting(closed));
    // "num" is 1 here, yet all four games are expected: unlike the list panel, this offer does not
    // go by that number.
    answer = Saying(ListWith("/data/num", 1, 4).dump());
    next->Show();
    ASSERT_TRUE(Listed(3));
    EXPECT_EQ(Names(next->displayItems),
              (std::multiset<std::string>{"Game 1", "Game 2", "Game 3", "Game 4"}));
    next->Hide();
    EXPECT_EQ(closed, 1);
}

TEST_F(Web, EveryPanelPlaysOnWhileTheServiceKeepsItWaiting) {
    answer = [&](const Request&, Response& response) {
        Hang();
        response.body = List(4).dump();
    };
    for (const char* button : {"GameListBtn", "ExitOfferBtn", "NextGameOfferBtn"}) {
        BuildPanels();
        hanging = released = false;
        finger.Tap(Scene::FindObject(button));
        ASSERT_TRUE(Soon([&] { return hanging.load(); })) << button;
        const Slots slots = Scene::FindAll<RecommendedGameDisplayItem>();
        // The service has the request but has not answered, and the frames run on with every slot
        // still blank.
        EXPECT_EQ(Names(slots).count(""), slots.size()) << button;
        EXPECT_EQ(std::ranges::count_if(slots, HasIcon), 0) << button;

        released = true;
        // Three icons are the most that every panel can reach, since the exit offer has only three
        // slots.
        EXPECT_TRUE(Soon([] {
            return std::ranges::count_if(Scene::FindAll<RecommendedGameDisplayItem>(), HasIcon) >= 3;
        })) << button;
    }
}

TEST_F(Web, AnOfferTakesOnlyTheReplyToItsLatestShowingThoughAnEarlierOneComesLater) {
    answer = [&](const Request&, Response& response) {
        // Must be settled before Hang: by the time the first request goes on, the second has
        // raised `listRequests` to 2.
        const bool earlier = listRequests == 1;
        if (earlier) Hang();
        response.body = List(earlier ? 3 : 1).dump();
    };
    const auto exit = ExitWithRecommendedGame::Instance();
    const auto next = GameOverWithRecommendedGame::Instance();
    const std::pair<std::function<void()>, Slots> offers[] = {{[&] { exit->Show(); }, exit->displayItems},
                                                              {[&] { next->Show(); }, next->displayItems}};
    for (const auto& [show, slots] : offers) {
        // Both counts start again for each offer, so that "first request" and "second reply" mean
        // the same in both rounds.
        listRequests = web->listReplies = 0;
        hanging = released = false;
        show();
        // The second showing has to wait for this. Were both requests under way before either was
        // counted, neither might see itself as the first.
        ASSERT_TRUE(Soon([&] { return hanging.load(); }));
        show();
        ASSERT_TRUE(Listed(1));
        std::multiset<std::string> latest{"Game 1"};
        // For three slots this gives "Game 1", "" and "".
        for (std::size_t spare = 1; spare < slots.size(); ++spare) latest.insert("");
        EXPECT_EQ(Names(slots), latest);
        released = true;
        // The outdated transfer is still polled to its end, which is why its reply is counted. It
        // carries three games, so taking it would bring "Game 2" into a slot.
        ASSERT_TRUE(Listed(2));
        Run(1);
        EXPECT_EQ(Names(slots), latest);
    }
}

TEST_F(Web, ABadReplyLeavesTheSlotsAsTheyWere) {
    // Holds one game while the panel shows three, so a reply taken by mistake would leave "Game 1"
    // alone in the slots.
    const std::string good = List(1).dump();
    ASSERT_TRUE(Files::Write(Devices::Current().dataFolder, "list.json", good));
    // The file holds a good list. Only the refusal to follow a redirect out of the web keeps it
    // from being shown.
    const std::string file = Files::LinkTo(Devices::Current().dataFolder / "list.json");
    // Several of these would be readable lists but for one thing: "error status" differs only in
    // its status, and "too long" only adds spaces, which JSON allows.
    const std::pair<const char*, httplib::Server::Handler> replies[] = {
        {"error status", Saying(good, 500)},
        {"failure", Saying(ListWith("/status", "error", 1).dump())},
        {"empty", Saying("")},
        {"truncated", Saying(good.substr(0, good.size() - 2))},
        {"not an object", Saying("[1, 2]")},
        {"apps of the wrong type", Saying(ListWith("/data/apps", Json::object()).dump())},
        {"num of the wrong type", Saying(ListWith("/data/num", "1", 1).dump())},
        {"entry of the wrong type", Saying(ListWith("/data/apps/1/app_link", 7).dump())},
        {"nested without end", Saying(std::string(100'000, '[') + std::string(100'000, ']'))},
        {"objects without end", Saying(ListWith("/more", std::vector(80'000, Json::object()), 1).dump())},
        {"too long", Saying(good + std::string(1'000'000, ' '))},
        {"redirect to a file", [&](const Request&, Response& response) { response.set_redirect(file); }},
        {"hang", [&](const Request&, Response&) { Hang(); }},
    };
    const auto panel = ExitWithRecommendedGame::Instance();
    answer = Saying(List(3).dump());
    panel->Show();
    ASSERT_TRUE(Listed(1));
    // Counts the rounds finished. The replies awaited are these, the good one before the loop and
    // the current one, so 0 + 2 in the first round.
    int failures = 0;
    for (const auto& [what, reply] : replies) {
        answer = reply;
        panel->Show();
        // A request gives up after 3 s.
        EXPECT_TRUE(Listed(failures + 2, 2000)) << what;
        EXPECT_EQ(Names(panel->displayItems), (std::multiset<std::string>{"Game 1", "Game 2", "Game 3"}))
            << what;
        // Raised only here, after its old value has served above. Each bad reply must log its
        // message exactly once, the timeout included.
        EXPECT_EQ(TimesLogged("获取数据失败"), ++failures) << what;
    }
}

TEST_F(Web, CountsAndNamesAreHeldToWhatThePanelsCanTake) {
    // A huge "num" is held to the 3 games present, a negative one to none, and 500 games to 60.
    const std::pair<Json, std::size_t> cases[] = {
        {ListWith("/data/num", 1e30), 3}, {ListWith("/data/num", -5), 0}, {List(500), 60}};
    for (const auto& [list, shown] : cases) {
        answer = Saying(list.dump());
        BuildPanels();
        RecommendedGameListCtrl::Instance()->Show();
        // Showing the list panel brings two replies, one for each type. The sum is formed before
        // any frame runs, so it builds on the count of the earlier cases.
        ASSERT_TRUE(Listed(web->listReplies + 2));
        Run(2);
        EXPECT_EQ(Grid().size(), shown);
    }
    std::string name = "\n";
    for (int i = 0; i < 1000; ++i) name += "游";
    // The line break becomes a space. Each sign takes three bytes in UTF-8, so 78 bytes are 26
    // whole signs and the cut splits none of them.
    EXPECT_EQ(AppList::Read(ListWith("/data/apps/0/app_name", name).dump())->apps[0].name,
              " " + name.substr(1, 78));
}

TEST_F(Web, AnIconThatIsNoSmallPictureOnTheWebLeavesTheNameAndLink) {
    const Devices& devices = Devices::Current();
    ASSERT_TRUE(Files::WritePng(devices.dataFolder, "private.png", {4, 4}));
    const std::string file = Files::LinkTo(devices.dataFolder / "private.png");
    // The client itself gives nothing for a file's address, whatever the panels do with it.
    EXPECT_EQ(devices.http->Begin({file})->WaitForReply().body, "");
    answer = Saying("no picture");
    const auto slot = ExitWithRecommendedGame::Instance()->displayItems[0];
    // Each address fails in its own way: a file, a redirect to one, a picture 5000 pixels wide, a
    // broken check sum, a missing page, a text and no address at all.
    for (const std::string& icon :
         {file, host + "/redirect?to=" + file, host + "/icon/5000", host + "/damaged", host + "/missing",
          host + "/port/api/appList", std::string()}) {
        slot->Fill({"Game", icon, "https://example.org"});
        // An icon that never comes can only be waited for so long: 40 frames, or at least 80 ms.
        EXPECT_FALSE(Soon([&] { return HasIcon(slot); }, 40)) << icon;
        EXPECT_EQ(slot->txt->text + slot->link, "Gamehttps://example.org");
    }
    // A redirect that stays on the web is followed, so the one above failed because of its target.
    slot->Fill({"Game", host + "/redirect?to=/icon/8", ""});
    EXPECT_TRUE(Soon([&] { return HasIcon(slot); }));
}

TEST_F(Web, LeavingTheSceneAbandonsADownloadAtOnce) {
    // The list itself arrives at once. Only the icon of its first game hangs.
    answer = Saying(ListWith("/data/apps/0/app_image", host + "/hang").dump());
    ExitWithRecommendedGame::Instance()->Show();
    ASSERT_TRUE(Soon([&] { return hanging.load(); }));
    const auto start = std::chrono::steady_clock::now();
    BuildPanels();
    // A request gives up after 3 s, so a scene that waited for its download to end would miss this
    // limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    released = true;
    answer = Saying(List(3).dump());
    ExitWithRecommendedGame::Instance()->Show();
    // The client must still serve the next scene after a transfer was dropped halfway.
    EXPECT_TRUE(
        Soon([] { return std::ranges::all_of(ExitWithRecommendedGame::Instance()->displayItems, HasIcon); }));
}

TEST_F(Web, WithoutAnAddressThereIsNoButtonAndNoRequest) {
    const auto panel = ExitWithRecommendedGame::Instance();
    Devices::Current().appListHost.clear();
    // With no client left, neither the existing panel nor the rebuilt ones have anything to begin
    // a request with.
    Devices::Current().http = nullptr;
    panel->Show();
    BuildPanels();
    EXPECT_TRUE(Scene::FindAll<Button>().empty());
}

TEST_F(Web, PostsCarryTheirBodyAndHeadersButNoLineBreak) {
    const std::string form = "|application/x-www-form-urlencoded|";
    // The headers come as pairs joined by "&". A value ends at a second "=", so "token=t=dropped"
    // sends just "t".
    EXPECT_EQ(HttpPostAndGet::HttpPost(host + "/echo/200", "a=苹果", "x=1&token=t=dropped"),
              "a=苹果" + form + "t");
    // A reply of 403 still returns its body, with an "H" in front.
    EXPECT_EQ(HttpPostAndGet::HttpPost(host + "/echo/403", "a=1", ""), "Ha=1" + form);
    // The second argument is not sent: the body is "b=2" alone.
    EXPECT_EQ(HttpPostAndGet::HttpFormPost(host + "/echo/200", "unused", "b=2", "t"), "b=2" + form + "t");
    EXPECT_EQ(HttpPostAndGet::HttpFormPost(host + "/echo/500", "", "b=2", ""), "");
    // A line break in the token would start a header of its own. This call then returns an empty
    // text, where HttpPost throws.
    EXPECT_EQ(HttpPostAndGet::HttpFormPost(host + "/echo/200", "", "b=2", "t\r\nCookie: c"), "");
    EXPECT_THROW(HttpPostAndGet::HttpPost(host + "/echo/200", "", "x=1\ntoken: t"), std::runtime_error);
    EXPECT_THROW(HttpPostAndGet::HttpPost(host + "/echo/200", "", "x"), std::invalid_argument);
    // Stops the server, so the calls below find nobody listening. HttpPost throws, while HttpGet
    // ends with an empty text.
    serving.reset();
    EXPECT_THROW(HttpPostAndGet::HttpPost(host + "/echo/200", "", ""), std::runtime_error);
    EXPECT_EQ(Get(host + "/icon/1"), "");
}

TEST_F(Web, AServerThatVouchesForItselfIsNotBelieved) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago until an hour from now, so that its dates give no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name is the address that the client calls, so it gives no reason to refuse either.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no known
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    impostor.Get("/", Saying("trust me"));
    const Serving running(impostor);
    const HttpReply reply =
        MakeCurlClient()->Begin({Format("https://127.0.0.1:{}/", running.port)})->WaitForReply();
    // A refused connection would fail too, so the message has to speak of the certificate.
    EXPECT_NE(reply.failure.find("certificate"), std::string::npos) << reply.failure;
}

}  // namespace
}  // namespace shop::desktop
