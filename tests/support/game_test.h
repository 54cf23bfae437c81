#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "content/kit/node.h"
#include "platform/app.h"
#include "playtest/finger.h"
#include "support/fake_devices.h"

namespace shop {

using content::Node;

/// A running app with the real catalog, fake devices and an empty canvas. A test fails if an error is logged
/// that it does not take with `TakeErrors`.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Replaces the scene with one that `describe` builds on a new canvas, so that settings are in place
    /// before any hook runs, and then runs one frame.
    void Build(const std::function<void()>& describe);
    /// A new run on the same stored preferences.
    void Restart();
    /// Begins the run in `scene` with the day that it needs, as on any start but the first, when a grown-up
    /// has accepted the privacy notice.
    static void OpenScene(std::string_view scene, std::string_view mode = {});

    void Frame();
    void Run(double seconds) { finger.Wait(seconds); }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// How many log lines so far contain `text`.
    int TimesLogged(std::string_view text) const;
    int TimesPlayed(std::string_view sound) const;
    /// A listener that adds one to `count`.
    static Callback Counting(int& count) {
        return Callback::Unowned([&count] { ++count; });
    }

    std::shared_ptr<FakeSpeaker> speaker = std::make_shared<FakeSpeaker>();
    std::shared_ptr<FakePrefsStore> store = std::make_shared<FakePrefsStore>();
    std::shared_ptr<FakeAdPlugin> adPlugin = std::make_shared<FakeAdPlugin>();
    std::vector<std::string> openedLinks;
    bool linksOpen = true;  ///< Whether this computer can open them.
    Finger finger{[this] { Frame(); }};
    Node canvas;
    double frameTime = 1.0 / 60;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::filesystem::path folder_;
    std::optional<App> app_;
};

/// Passes when two points are within `tolerance` of each other.
::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.001f);
::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.001f);

}  // namespace shop
