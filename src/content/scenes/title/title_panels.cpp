/*
 * Builds three pieces of the title's interface on canvases that the caller supplies: the language
 * panel, the consent card and the notice about links that would not open. Each function lays out
 * its nodes and then hands the buttons and views to a service component through that component's
 * fields, so the behaviour lives there and the layout here. The small helpers keep repeated parts
 * alike, and the consent card and the notice's page card come from the same one so that their
 * sizes match.
 */
#include "content/scenes/title/title_panels.h"

#include "content/kit/buttons.h"
#include "content/kit/grown_ups_note.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "content/scenes/title/title_services.h"
#include "foundation/language/localized_items.h"
#include "services/store/link_notice.h"
#include "services/store/store_buttons.h"

namespace shop::content {
namespace {

/// Each language is named in its own words. Returns the tick that shows while it is the chosen one.
Node AddLanguageChoice(Node card, std::string name, const std::string& word, MyLanguageType language,
                       ButtonColor color, float x) {
    // The same word fills both halves of the phrase, so the button reads the same whichever
    // language is on.
    const Node button = AddWideButton(card, std::move(name), {}, {word, word}, color, 290).At(x, 50);
    button.Add<MyChangeLanguageButton>()->languageType = language;
    return FaceOf(button).Art("Tick", "ui/tick").Pinned(edge::kTopRight, -16, -10).Scaled(0.8f);
}

/// A round button with small print beside it.
Node AddCaptioned(Node card, std::string name, std::string_view icon, const Phrase& caption, Vec2 place) {
    const Node button = AddRoundButton(card, std::move(name), icon, ButtonColor::Sky).At(place).Scaled(0.8f);
    // The pivot on the left edge makes 64 the place where the words begin, not their middle. The
    // caption is a child of the button and shrinks with it: beside the button at x -262 it runs
    // from about -211 to -11, clear of the next one at 58.
    const Node words = LocalLabel(button, "Caption", caption, 34).Pivot(0, 0.5f).Sized(250, 100).At(64, 2);
    words.Touchable().Get<Text>()->align = TextAlign::Left;
    return button;
}

/// A framed card with a shield on top, for what grown-ups are to read.
Node AddGrownUpsCard(Node parent, std::string name) {
    const Node card = parent.Panel(std::move(name), "ui/panel", {860, 580}).At(0, -6);
    // The card is 580 high, so its top edge is at 290 and a shield centred at 282 sits across that
    // edge.
    card.Art("Shield", "icons/shield").At(0, 282).Scaled(1.7f);
    LocalLabel(card, "Heading", {"A note for grown-ups", "致家长"}, 44).At(0, 186);
    return card;
}

}  // namespace

Node InLeftColumn(Node button, int row) {
    // Rows go down by 98 units from 64 below the top, so row 3 is at -64 - 294 = -358. AddOpener
    // in title_services.cpp uses the same numbers on the right, which keeps the two columns level.
    return button.Pinned(edge::kTopLeft, 70, -64.0f - 98 * row).Scaled(0.86f);
}

void AddLanguagePanel(Node canvas) {
    const Ref<MyLanguageSelectPack> pack = canvas.Add<MyLanguageSelectPack>();
    const Node show = AddRoundButton(canvas, "LanguageButton", "language", ButtonColor::Butter);
    pack->showBtn = InLeftColumn(show, 0).Get<Button>();

    const Modal panel = AddModal(canvas, "LanguagePanel", {740, 440});
    panel.display->HideAtStart = false;
    pack->view = panel.root;
    // Found by name, so this depends on AddModal giving the backdrop that name.
    pack->blackBG = panel.root->Find("Dimming");
    const Node card = panel.card;
    const Node close = AddRoundButton(card, "Close", "close", ButtonColor::Tomato);
    pack->closeBtn = close.Pinned(edge::kTopRight, -16, -16).Get<Button>();

    LocalLabel(card, "Heading", {"Language", "语言"}, 42).At(0, 152);
    // One component holds both ticks, since showing one goes with hiding the other.
    const Ref<MyLocalizationGOItem> ticks = card.Add<MyLocalizationGOItem>();
    ticks->englishGO =
        AddLanguageChoice(card, "English", "English", MyLanguageType::English, ButtonColor::Grape, -160);
    ticks->chineseGO =
        AddLanguageChoice(card, "Chinese", "中文", MyLanguageType::Chinese, ButtonColor::Orange, 160);

    card.Child("Rule").Sized(600, 3).At(0, -42).Tinted(palette::kWood.WithAlpha(0.5f));
    AddCaptioned(card, "Privacy", "shield", {"Privacy policy", "隐私政策"}, {-262, -116})
        .Add<PrivacyPolicyBtn>();
    AddCaptioned(card, "MoreGames", "games", {"More games", "更多游戏"}, {58, -116}).Add<MoreGameBtn>();
}

Ref<PrivacyPolicyView> AddConsentGate(Node canvas) {
    const Node card = AddGrownUpsCard(canvas, "Consent");
    const Phrase promise{
        "Shop Day keeps your child's progress, settings\nand photos on this computer only.\n"
        "It has no accounts and no tracking.\nPlease read the privacy policy before you agree.",
        "《开心小超市》只在本机保存\n孩子的游戏进度、设置和照片。\n游戏没有账号，也不做跟踪。\n请在同意前阅读"
        "隐私政策。"};
    LocalLabel(card, "Words", promise, 30).At(0, 62);

    // The gate is a component of the canvas and not of the card, so that hiding the card does not
    // switch off the gate with it. StartGOArray is still empty here; the caller fills it.
    const Ref<PrivacyPolicyView> gate = canvas.Add<PrivacyPolicyView>();
    gate->privacyPolicyGO = card;
    gate->linkBtn =
        AddWideButton(card, "Policy", "shield", {"Privacy policy", "隐私政策"}, ButtonColor::Sky, 440)
            .At(0, -78)
            .Scaled(0.8f)
            .Get<Button>();
    gate->cancelBtn = AddWideButton(card, "Decline", "exit", {"Leave", "退出"}, ButtonColor::Tomato, 300)
                          .At(-176, -194)
                          .Get<Button>();
    gate->comitBtn = AddWideButton(card, "Agree", "tick", {"Agree", "同意"}, ButtonColor::Green, 300)
                         .At(176, -194)
                         .Get<Button>();
    return gate;
}

void AddLinkNotice(Node canvas) {
    // It has a card for each kind of link, as large as the largest panel that it comes over there, with that
    // panel's close button or shield, so that nothing of the panel shows around it: the list of games for a
    // link elsewhere, the consent card for a page of the game's own.
    const Modal modal = AddGrownUpsNote(canvas, "LinkNotice");
    const Ref<LinkNotice> notice = modal.root.Add<LinkNotice>();
    notice->view = modal.display;
    // These are the constants with which AddGameList places its card. Changing the size there
    // without them would let the list show around the notice.
    notice->linkWords = modal.card.Sized(kGameListSize).At(kGameListAt);
    AddCloseButton(modal);
    AddNoteWords(modal.card, {"This computer could not open the link.", "这台电脑打不开这个链接。"}, 10);

    const Node page = notice->pageWords = AddGrownUpsCard(modal.root, "Card").Touchable();
    const Ref<ViewItemDisplay> display = modal.display;
    // The display is copied into the handler because `modal` is a local, gone long before a tap
    // comes.
    OnTap(AddWideButton(page, "Ok", "tick").At(0, -170), {display, [display] { display->Hide(true); }});
    AddNoteWords(page,
                 {"This computer could not open the page.\nIt is saved here:",
                  "这台电脑打不开这个页面，它保存在这里："},
                 92);
    notice->pagePlace = AddNotePlace(page, -16);
}

}  // namespace shop::content
