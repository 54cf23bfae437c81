/*
 * Builds two result panels, a tally of two growing stacks of crates and a report card of six rows.
 * Both put their component on the root of a modal, fill its fields with the nodes made here and
 * return it for the caller to run. The small helpers do the filling: AddStack uses AddDrum for the
 * digits, and AddRow registers each row in the report it is given. Positions come from the
 * constants below, which the helpers and components have to share.
 */
#include "content/scenes/fun_day/race_results.h"

#include "content/kit/customer_figure.h"
#include "content/kit/effect_templates.h"
#include "content/kit/emitters.h"
#include "content/kit/panels.h"

namespace shop::content {
namespace {

// With scores of up to 60, a full stack of six crates comes to ten points a crate. It is 228 high
// and reaches from -150 to 78.
constexpr int kCrates = 6;
constexpr float kCrateHeight = 38;
constexpr float kStackBottom = -150;
// A plate is 168 high at half scale, so 84, which leaves a gap of 2 between rows.
constexpr float kRowHeight = 86;

Ref<ScoreboardItem> AddDrum(Node parent, float x) {
    const Node window =
        parent.Panel("Drum", "ui/card", {160, 180}).At(x, 0).Scaled(0.5f).Child("Window").Sized(120, 130);
    // The window is as high as one digit, so the clip lets one digit through at a time. It has to
    // match numHeight below.
    window.Add<Clip>();
    const Ref<ScoreboardItem> drum = window.Add<ScoreboardItem>();
    const Node strip = window.Child("Strip");
    drum->contentRect = strip;
    drum->numHeight = 130;
    // Eleven digits, as a second 0 follows the 9 and lets the strip run on past it. Digit 3 lies
    // at -390, so raising the strip by 390 brings it into the window.
    for (int place = 0; place <= 10; ++place) {
        strip.Label("Digit", std::to_string(place % 10), 120).At(0, -drum->numHeight * place);
    }
    return drum;
}

Ref<ScoreboardHistogram> AddStack(Node card, const std::string& animal, float x) {
    const Node stack = card.Child("Stack").At(x, 0);
    const Ref<ScoreboardHistogram> bar = stack.Add<ScoreboardHistogram>();
    const Node number = stack.Child("Number").At(0, -228);
    bar->scoreboard = number.Add<Scoreboard>();
    // Item 0 is the right-hand drum and item 1 the left-hand one.
    bar->scoreboard->scoreboardItem0 = AddDrum(number, 40);
    bar->scoreboard->scoreboardItem1 = AddDrum(number, -40);
    bar->spentTimeWith1Num = 0.05f;

    stack.Art("Pallet", "warehouse/pallet").Sized(230, 32).At(0, kStackBottom - 14);
    for (int crate = 0; crate < kCrates; ++crate) {
        // The half puts y at the crate's middle: -131 for the first and 59 for the last. The
        // crates are stored from the bottom up, hidden, and shifted by 5 to alternate sides so
        // that the pile looks hand-stacked.
        const float y = kStackBottom + kCrateHeight * (crate + 0.5f);
        bar->items.push_back(stack.Art("Crate", "race/crate").At(crate % 2 ? 5 : -5, y).Inactive());
    }
    bar->itemHeight = kCrateHeight;
    bar->startPos = {0, kStackBottom + 88, 0};
    // Placed from startPos, so the figure and the component agree on where it begins. It is added
    // last and stands in front of the crates.
    bar->header = AddAnimal(stack, animal, "basket", Mood::Happy).Scaled(0.62f).At(Vec2{bar->startPos});
    return bar;
}

// The place is the number of rows already in the report, so the order of calls decides the rank.
// The first row gets y 215 and rank 1, the sixth -215 and rank 6. A seventh would fall below the
// centred table.
Node AddRow(Node card, ChengJiDanCtrl& report, std::string_view picture) {
    const int place = static_cast<int>(report.items.size());
    const Node row = card.Child("Row").At(0, kRowHeight * (2.5f - place));
    row.Panel("Plate", picture, {1000, 168}).Scaled(0.5f);
    const Node medal = row.Art("Medal", "ui/button_butter").At(-200, 0).Scaled(0.62f);
    report.items.push_back(row);
    report.Rankings.push_back(medal.Label("Rank", std::to_string(place + 1), 64).At(0, 4).Get<Text>());
    return row;
}

}  // namespace

Ref<ScoreboardHistogramGroup> AddTally(Node canvas) {
    const Modal modal = AddModal(canvas, "Tally", {720, 620});
    modal.card.Art("Trophy", "victory/trophy").At(0, -100).Scaled(0.5f);
    const Ref<ScoreboardHistogramGroup> tally = modal.root.Add<ScoreboardHistogramGroup>();
    tally->scoreboardHistogram1 = AddStack(modal.card, "rabbit", -195);
    tally->scoreboardHistogram2 = AddStack(modal.card, "bear", 195);
    return tally;
}

Ref<ChengJiDanCtrl> AddReportCard(Node canvas) {
    const Modal modal = AddModal(canvas, "ReportCard", {600, 610});
    const Ref<ChengJiDanCtrl> report = modal.root.Add<ChengJiDanCtrl>();
    // Listed from the highest score down, since nothing sorts them. The scores are text for the
    // labels and are not compared.
    const std::pair<std::string, const char*> rivals[] = {{"bear", "1840"},
                                                          {"panda", "1640"},
                                                          {"cat", "1490"},
                                                          {"ghosts/pink", "1240"},
                                                          {"ghosts/mint", "1090"}};
    for (const auto& [who, score] : rivals) {
        const Node row = AddRow(modal.card, *report, "ui/card");
        // Ghosts are plain pictures, fitted into a square with their proportions kept, while the
        // animals are built as figures. The prefix is part of the picture's path.
        if (who.starts_with("ghosts/")) {
            row.Art("Ghost", who).Sized(66, 66).At(-100, 0).Get<Image>()->keepAspect = true;
        } else {
            AddAnimal(row, who, "bag").Scaled(0.25f).At(-100, 6);
        }
        row.Art("Star", "effects/star_gold").At(40, 0).Scaled(0.75f);
        row.Label("Score", score, 44).At(150, 0);
    }
    // Has to come after the rivals to be the sixth row. Its score label is the only one the report
    // keeps.
    const Node own = AddRow(modal.card, *report, "ui/slot_selected");
    AddAnimal(own, "rabbit", "basket", Mood::Happy).Scaled(0.28f).At(-100, 6);
    own.Art("Star", "effects/star_gold").At(40, 0);
    report->scoreTxt = own.Label("Score", "", 48).At(150, 0).Tinted(palette::kTomato).Get<Text>();
    // Outside the modal, whose panel would set them off as soon as it arrived.
    const Node stars = canvas.Child("Stars").Sorted(kEffectOrder);
    for (const float x : {-300.0f, 300.0f})
        report->liZiArray.push_back(AddStream(stars, Particles::Stars, {x, 150}));
    return report;
}

}  // namespace shop::content
