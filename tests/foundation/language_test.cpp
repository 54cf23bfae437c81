/*
 * Checks which language the labels show, first as taken from the machine on a first run and then
 * as chosen on a panel. Labels hold an English and a Chinese text, so the text on screen tells
 * which language is in force. A restart at the end shows that the choice was stored.
 */
#include "content/kit/labels.h"
#include "foundation/language/localized_items.h"
#include "support/game_test.h"

namespace shop {
namespace {

class LanguageTest : public GameTest {
protected:
    Node Greeting() { return content::LocalLabel(canvas, "Greeting", {"Hello", "你好"}, 30); }

    Ref<Button> ButtonAt(Node parent, float x) {
        return parent.Child("Button").At(x, 0).Touchable().Add<Button>();
    }
};

TEST_F(LanguageTest, TheFirstRunTakesTheMachinesLanguage) {
    for (const auto& [system, stored] : {std::pair{"ChineseTraditional", 1}, {"French", 0}}) {
        // Without this the value stored for the first case would still be there for the second,
        // which would then not be a first run.
        Prefs::RemoveAll();
        Devices::Current().systemLanguage = system;
        const Node greeting = Greeting();
        Frame();
        EXPECT_EQ(Prefs::GetInt("MyAppLanguage", -1), stored);
        EXPECT_EQ(greeting.Get<Text>()->text, stored ? "你好" : "Hello");
    }
}

TEST_F(LanguageTest, ThePanelSwitchesRunningItemsAndTheChoiceIsKept) {
    Node greeting, sleeping;
    Ref<MyLanguageSelectPack> pack;
    Ref<Button> chinese;
    Build([&] {
        const Node view = canvas.Child("View");
        pack = canvas.Add<MyLanguageSelectPack>();
        pack->view = view;
        pack->showBtn = ButtonAt(canvas, -200);
        pack->closeBtn = ButtonAt(view, 200);
        chinese = ButtonAt(view, 0);
        chinese->Object()->Add<MyChangeLanguageButton>()->languageType = MyLanguageType::Chinese;
        greeting = Greeting();
        sleeping = Greeting();
    });
    sleeping->SetActive(false);
    // The panel is not open yet, so this tap on the hidden button must change nothing.
    finger.Tap(chinese->Object());
    EXPECT_EQ(greeting.Get<Text>()->text, "Hello");

    for (const auto& button : {pack->showBtn, chinese, pack->closeBtn}) finger.Tap(button->Object());
    EXPECT_FALSE(pack->view->IsActive());
    EXPECT_EQ(greeting.Get<Text>()->text, "你好");
    EXPECT_EQ(greeting.Get<Text>()->fontSize, 30);
    // A label that was inactive during the switch keeps its old text.
    EXPECT_EQ(sleeping.Get<Text>()->text, "Hello");

    Restart();
    EXPECT_EQ(MyAppLanguage::Instance()->Get(), MyAppLanguageType::Chinese);
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese");
}

}  // namespace
}  // namespace shop
