/*
 * Builds what the hall lays over the shop: the badges for the day and the customers, the
 * announcement of a new day, the day's summary, the upgrade offer and the rating prompt. The
 * controller gets the texts, buttons and displays of the badges and the summary, to fill in and
 * show later. The offer and the prompt instead carry components of their own, which hold their
 * buttons. The three cards are moved into layers that rise with the banner.
 */
#include "content/kit/buttons.h"
#include "content/kit/emitters.h"
#include "content/kit/hands.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "content/scenes/hall/furniture.h"
#include "content/scenes/hall/hall_parts.h"
#include "game/economy/upgrade_offer.h"
#include "services/adverts/banner.h"
#include "services/store/store_buttons.h"
#include "ui/animation/looping_anims.h"
#include "ui/buttons/locked_look.h"

namespace shop::content::hall {
namespace {

constexpr Color kGain = Color::Hex(0x3f9a2c);
constexpr Color kCost = Color::Hex(0xd2433a);

/// Moves a card into a layer that keeps clear of the banner.
void KeepClearOfBanner(Node card) {
    // The new layer becomes the last child of the card's old parent, so whatever was added there
    // before ends up beneath the card. The local offset is kept.
    card->SetParent(AddBannerAwareLayer(card->Parent(), "ClearOfBanner"), Keep::Local);
}

Node AddRays(Node parent, float size) {
    const Node rays = parent.Art("Rays", "ui/rays").Sized(size, size).Tinted(palette::kButter);
    rays.Add<UIRotate>()->offsetZ = 1.5f;
    return rays;
}

/// Returns its number.
Ref<Text> AddCalendar(Node parent, float size) {
    const Node page = parent.Art("Calendar", "hall/calendar").Sized(size, size);
    // Cuts to a whole font size: a 96 page gets a heading of 18 and a number of 38, a 320 page 60
    // and 128.
    const auto scaled = [size](float share) { return static_cast<int>(size * share); };
    LocalLabel(page, "Heading", {"Day", "营业日"}, scaled(0.19f)).Tinted(kWhite).At(0, size * 0.19f);
    return page.Label("Number", "0", scaled(0.4f)).At(0, size * -0.16f).Get<Text>();
}

/// A line of the day's accounts. Returns its figure.
Ref<Text> AddAccount(Node card, float y, std::string_view picture, const Phrase& words, Color color,
                     bool inCoins = true) {
    const Node row = card.Panel("Account", "ui/counter", {540, 64}, {32, 0}).At(0, y);
    row.Art("Picture", picture).Sized(70, 70).At(-232, 3).Get<Image>()->keepAspect = true;
    LocalLabel(row, "Words", words, 28).Sized(220, 56).At(-72, 2).Get<Text>()->align = TextAlign::Left;
    if (inCoins) row.Art("Coin", "ui/coin").Scaled(0.66f).At(234, 2);
    // The box ends at 118 + 85 = 203, short of the coin at 234. Aligned right, the figures of
    // several rows line up there.
    const Ref<Text> figure = row.Label("Figure", "", 40).Sized(170, 56).At(118, 2).Tinted(color).Get<Text>();
    figure->align = TextAlign::Right;
    return figure;
}

Ref<ParticleSystem> AddConfetti(Node parent) {
    // Starts 30 above the top edge, so the pieces drift in from out of sight, and is inactive
    // until it is needed. The directions spread 20 degrees to either side of 270, straight down.
    const Node sky = parent.Child("Confetti").Pinned(edge::kTop, 0, 30).Inactive();
    const Ref<ParticleSystem> confetti = sky.Add<ParticleSystem>();
    confetti->style = {
        .pictures = EffectPictures({"confetti_strip", "confetti_disc", "confetti_curl", "star"}),
        .colors = PartyColors(),
        .rate = 44,
        .loop = true,
        .area = {1680, 0},
        .life = {3, 4},
        .direction = {250, 290},
        .speed = {160, 460},
        .size = {20, 36},
        .angle = {0, 360},
        .spin = {-200, 200}};
    return confetti;
}

}  // namespace

Node AddBannerAwareLayer(Node parent, std::string name) {
    const Node layer = parent.Layer(std::move(name));
    layer.Add<ViewDisplayWithADBanner>();
    return layer;
}

void AddBadges(Node canvas, Control& hall) {
    const Node day = canvas.Child("DayBadge").Pinned(edge::kTopLeft, 196, -60);
    hall.tianShuView = MakePopUp(day);
    hall.tianShuTxt = AddCalendar(day, 96);

    const Node customers = canvas.Panel("CustomerBadge", "ui/counter", {150, 64}, {32, 0});
    hall.renShuView = MakePopUp(customers.Pinned(edge::kTopRight, -99, -54));
    customers.Art("Faces", "hall/customers").At(-54, 6);
    hall.renShuTxt = customers.Label("Count", "0", 42).At(30, 1).Get<Text>();

    // A second calendar, large and in the middle, with a text of its own, so the day has to be set
    // in both.
    const Node news = canvas.Child("NewDay").At(0, 10);
    hall.tianShuView2 = MakePopUp(news);
    hall.tianShuView2->SoundName = "开场";
    news.Art("Glow", "ui/glow").Sized(900, 900);
    AddRays(news, 760);
    news.Art("Sun", "hall/sun").Scaled(1.2f).At(170, 150);
    hall.tianShuTxt2 = AddCalendar(news, 320);
}

void AddSummary(Node canvas, Control& hall) {
    const Modal summary = AddModal(canvas, "Summary", {640, 550});
    summary.root.Sorted(order::kControls - 1);  // The menu stays within reach.
    hall.zongJieView = summary.display;
    hall.caiDai = AddConfetti(summary.root);
    summary.display->particles = {hall.caiDai};

    const Node card = summary.card.At(0, -8);
    // Comes after the confetti is added, so the card lies over the falling pieces.
    KeepClearOfBanner(card);
    const Node heading = card.Panel("Heading", "ui/button_wide_tomato", {440, 104}).At(0, 262);
    Outlined(LocalLabel(heading, "Words", {"What a day!", "今天真棒！"}, 44), 4).At(0, 4);
    for (const float side : {-1.0f, 1.0f})
        heading.Art("Star", "effects/star_gold").Scaled(1.4f).At(side * 220, 6).Turned(side * -14);

    // Rows step down by 76 and are 64 high, which leaves 12 between them. This one counts people,
    // so it has no coin.
    hall.zongJieRenShuTxt =
        AddAccount(card, 162, "hall/customers", {"Customers", "顾客"}, palette::kOutline, false);
    hall.zongJieHuaFeiTxt = AddAccount(card, 86, "icons/upgrade", {"Spent", "花费"}, kCost);
    hall.buHuoTxt = AddAccount(card, 10, "icons/box", {"Restocking", "补货"}, kCost);
    hall.zongJieZhuanQianTxt = AddAccount(card, -66, "ui/coin_pile", {"Takings", "收入"}, kGain);

    const Node video =
        AddWideButton(card, "DoubleBtn", "video", {"×2", "×2"}, ButtonColor::Grape, 250).At(-142, -178);
    // Found by the child name that AddWideButton gives it; a new name there would break this line,
    // as it would the one for the icon below.
    Node{FaceOf(video)->Find("Label")}.At(52, 3);
    FaceOf(video).Art("Coin", "ui/coin").Scaled(0.7f).At(-4, 3);
    hall.doubleGoldBtn = video.Get<Button>();
    const Node onward = AddWideButton(card, "SettleBtn", "truck", {}, ButtonColor::Green, 250).At(142, -178);
    Node{FaceOf(onward)->Find("Icon")}.Scaled(1.15f).At(-40, 3);
    FaceOf(onward).Art("Next", "icons/next").At(46, 3);
    const Node hand = Beckon(onward);
    // Lists just the hand, so a locked button loses its hand but keeps its colour, unlike one set
    // up by BeckonUnlessLocked.
    onward.Add<LockedLook>()->whenUsable = {hand};
    hall.kuCunBtn = onward.Get<Button>();
}

void AddUpgradeOffer(Node canvas) {
    const Modal modal = AddModal(canvas, "UpgradeOffer", {760, 480});
    KeepClearOfBanner(modal.card);
    const Node close = AddCloseButton(modal);
    const Ref<LvUpCheckView> offer = modal.root.Add<LvUpCheckView>();

    const Node stage = modal.card.Child("Preview").At(-150, 0);
    AddRays(stage, 420);
    for (const Section& section : Section::All()) {
        // Runs up to and including the top level, so a look's index is its level. They share one
        // spot and start inactive, so that one can be shown at a time.
        for (int level = 0; level <= Section::kTopLevel; ++level) {
            offer->LooksOf(section).push_back(
                AddSectionAtLevel(stage, section, level).Scaled(1.55f).At(0, -186).Inactive());
        }
    }

    modal.card.Art("Upgrade", "icons/upgrade").Scaled(1.9f).At(200, 120);
    const Node price = modal.card.Panel("Price", "ui/counter", {220, 64}, {32, 0}).At(208, -2);
    price.Art("Coin", "ui/coin").Scaled(1.3f).At(-88, 0);
    offer->priceTxt = price.Label("Value", "0", 46).At(22, 1).Get<Text>();
    const Node buy = AddWideButton(modal.card, "BuyBtn", "tick").At(200, -124);
    BeckonUnlessLocked(buy, "ui/button_wide_grey");
    // A price that cannot be paid turns red, and the hand points the way out.
    const Node blush =
        price.Panel("TooDear", "ui/counter", price->Size(), {32, 0}).Tinted(Color::Hex(0xffa79c));
    // Added last, it would cover the coin and the price; as first child it tints the panel from
    // behind them.
    blush->SetAsFirstSibling();
    // Needs the LockedLook that BeckonUnlessLocked has just added to the button.
    for (const Node& part : {blush, Beckon(close)}) buy.Get<LockedLook>()->whenLocked.push_back(part);
    offer->commitBtn = buy.Get<Button>();
}

void AddRateUsPrompt(Node canvas) {
    // Active from the start but fully transparent, so it shows nothing until it is faded in.
    const Node root = canvas.Layer("RateUs").Sorted(order::kModal).Faded(0);
    AddShade(root, Color::Hex(0x45307a, 0.5f));
    const Node card = root.Panel("Card", "ui/panel", {680, 440}).Touchable();
    KeepClearOfBanner(card);
    // The stars form an arc: the middle one at 128, its neighbours at 122 and the outer ones at
    // 128 - 4 * 6 = 104, where they stand 192 out and are tilted by 16.
    for (const float star : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        card.Art("Star", "effects/star_gold")
            .Scaled(1.35f)
            .At(star * 96, 128 - star * star * 6)
            .Turned(star * -8);
    }
    LocalLabel(card, "Heading", {"Do you like Shop Day?", "喜欢这个游戏吗？"}, 42).At(0, 28);
    LocalLabel(card, "Words", {"Grown-ups: a rating helps us a lot.", "家长您好，请给我们评个分吧。"}, 28)
        .At(0, -28);

    const Ref<RateUsCtrl> prompt = root.Add<RateUsCtrl>();
    prompt->comitBtn =
        AddWideButton(card, "RateBtn", "thumbs_up", {"Rate", "评分"}).At(136, -124).Get<Button>();
    prompt->cancelBtn1 = AddWideButton(card, "LaterBtn", "", {"Later", "以后再说"}, ButtonColor::Sky)
                             .At(-136, -124)
                             .Get<Button>();
    prompt->cancelBtn2 = AddRoundButton(card, "CloseBtn", "close", ButtonColor::Tomato)
                             .Pinned(edge::kTopRight, -16, -16)
                             .Get<Button>();
}

}  // namespace shop::content::hall
