/*
 * Runs an app on fake devices for one test and turns logged errors into test failures. The
 * constructor makes a folder and calls Restart, which gives the devices to a new App; Build or
 * OpenScene then sets the scene, and Frame moves it on by frameTime. Speaker, preferences and ad
 * plugin stay the same across restarts, while the graphics device is new each time.
 */
#include "support/game_test.h"

#include <unistd.h>

#include <algorithm>

#include "content/content.h"
#include "platform/audio/microphone.h"
#include "services/store/privacy_policy.h"

namespace shop {

// The process id keeps test processes that run side by side out of each other's folder.
GameTest::GameTest() : folder_(std::filesystem::temp_directory_path() / Format("shopday-test-{}", getpid())) {
    std::filesystem::create_directories(folder_);
    Restart();
}

GameTest::~GameTest() {
    // The app ends first, so that it no longer uses the folder and errors logged while it closes
    // are still reported.
    app_.reset();
    std::filesystem::remove_all(folder_);
    for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
}

void GameTest::Restart() {
    // The old app is gone before the new one is made, so two never exist at once.
    app_.reset();
    AppSetup setup;
    setup.devices.graphics = std::make_shared<FakeGraphics>();
    setup.devices.speaker = speaker;
    setup.devices.microphones = std::make_shared<Microphones>();
    setup.devices.prefs = store;
    setup.devices.adPlugin = adPlugin;
    setup.devices.openLink = [this](const std::string& link) {
        openedLinks.push_back(link);
        std::promise<bool> answer;
        answer.set_value(linksOpen);
        return answer.get_future();
    };
    setup.devices.assetFolder = SHOP_SOURCE_ASSETS;
    setup.devices.dataFolder = folder_;
    setup.devices.cacheFolder = folder_;
    setup.catalog = content::MakeCatalog();
    setup.log.write = [this](LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == LogLevel::Error) errors_.emplace_back(line);
    };
    app_.emplace(std::move(setup));
    canvas = Node::RootCanvas();
}

void GameTest::OpenScene(std::string_view scene, std::string_view mode) {
    // Consent has to be stored before the scene opens, or the privacy gate would come up.
    Prefs::SetInt(PrivacyPolicyView::kConsentKey, 1);
    content::OpenFirstScene(scene, mode);
}

void GameTest::Build(const std::function<void()>& describe) {
    Scene::Replace("Test", [&] {
        // The canvas is renewed inside the callback because describe builds on it.
        canvas = Node::RootCanvas();
        describe();
    });
    Frame();
}

void GameTest::Frame() {
    app_->Frame(frameTime);
}

int GameTest::TimesLogged(std::string_view text) const {
    // Counts lines, not occurrences: a line with the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int GameTest::TimesPlayed(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(speaker->played, sound));
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Format("({}, {}, {}) is not near ({}, {}, {})", actual.x,
                                                   actual.y, actual.z, expected.x, expected.y, expected.z);
}

::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
    return Near(Vec3{actual, 0}, Vec3{expected, 0}, tolerance);
}

}  // namespace shop
