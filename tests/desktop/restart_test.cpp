/*
 * Plays an evening in the whole game, ends it and starts it again on the same data folder, to
 * check what was saved. OpenTheHall replaces the running App with a new one on fake devices, while
 * the folder and the list of logged troubles outlast both.
 */
#include <gtest/gtest.h>

#include <optional>

#include "content/content.h"
#include "desktop/folders.h"
#include "desktop/setup.h"
#include "game/day/sections.h"
#include "game/economy/upgrade_offer.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "platform/audio/microphone.h"
#include "services/store/privacy_policy.h"
#include "support/fake_devices.h"

namespace shop::desktop {
namespace {

constexpr double kFrame = 1.0 / 60;

/// The game as it is started, on a data folder of its own.
class Restarting : public ::testing::Test {
protected:
    ~Restarting() override {
        // The app goes first, since it may still log while it ends; only then is the list
        // complete.
        app_.reset();
        for (const std::string& trouble : troubles_) ADD_FAILURE() << "logged: " << trouble;
    }

    /// Ends the game that runs, if any, and starts it again in the hall.
    Ref<SupermarketGameManager> OpenTheHall() {
        // The running game has to end before the next one opens the same data folder.
        app_.reset();
        Options options;
        options.dataFolder = folder_.Path();
        options.seed = 1;
        AppSetup setup = MakeSetup(options, content::MakeCatalog());
        setup.devices.graphics = std::make_shared<FakeGraphics>();
        setup.devices.speaker = std::make_shared<FakeSpeaker>();
        setup.devices.microphones = std::make_shared<Microphones>();
        setup.devices.adPlugin = std::make_shared<FakeAdPlugin>();
        // A warning here would mean that the game could not save.
        setup.log.write = [this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) troubles_.emplace_back(line);
        };
        app_.emplace(std::move(setup));
        Prefs::SetInt(PrivacyPolicyView::kConsentKey, 1);
        content::OpenFirstScene("Map");
        // Runs about 180 frames, 3 seconds of game time, before the hall's manager is asked for.
        for (double time = 0; time < 3; time += kFrame) app_->Frame(kFrame);
        return SupermarketGameManager::Instance();
    }

    void Frame() { app_->Frame(kFrame); }

private:
    TemporaryFolder folder_;
    std::vector<std::string> troubles_;
    std::optional<App> app_;
};

TEST_F(Restarting, AStartAfterAnEveningHasTheCoinsTheLevelsAndTheDayCount) {
    const Section& fruit = *Section::WithKey("ShuiGuo");
    constexpr int kTakings = 40;
    Ref<SupermarketGameManager> day = OpenTheHall();
    ASSERT_TRUE(day);
    // These are plain copies, because `day` belongs to the first game, which is gone after the
    // restart.
    const int gold = day->goldCoin;
    const int days = day->tianShu;
    day->LvUpBtnClick(fruit.key);
    LvUpCheckView::Instance()->Finish();
    day->CountDay();
    day->EarnGoldAdd(kTakings);
    SupermarketDisplayCtrl::Instance()->Save(false);
    Frame();

    day = OpenTheHall();
    ASSERT_TRUE(day);
    // Had the evening begun with 100 coins and a first upgrade for 30, 110 would be left: 100 - 30
    // + 40.
    EXPECT_EQ(day->goldCoin, gold - fruit.upgradeCosts[0] + kTakings);
    EXPECT_EQ(*day.*fruit.level, 1);
    EXPECT_EQ(day->tianShu, days + 1);
}

}  // namespace
}  // namespace shop::desktop
