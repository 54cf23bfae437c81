/*
 * Runs a short race in which tapped fruit hops into the rabbit's basket and is scored against a
 * fixed total for the bear. The invitation starts a countdown, which starts the stopwatch and
 * unlocks the fruit; the race ends when time runs out or the last piece is taken. From then on it
 * plays itself: the clock turns, night falls, and the tally, the report card and the victory
 * follow one another on timed delays. The points bar holds the score as well as showing it, so the
 * results read their number from there.
 */
#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/game_frame.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/scenes/fun_day/fun_day_scenes.h"
#include "content/scenes/fun_day/race_results.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "platform/draw/renderers.h"
#include "ui/my_ugui.h"
#include "ui/scores/timers.h"
#include "ui/small_utilities.h"

namespace shop::content {
namespace {

// Each entry is one piece on the stall and names its picture under "goods/". The first six fill
// the upper row. The number of entries also sets the top of the points bar, so adding a piece
// raises the score that ends the race early.
constexpr const char* kFruit[] = {"苹果", "香蕉", "葡萄", "草莓", "梨",   "西瓜",
                                  "菠萝", "桃",   "西瓜", "苹果", "香蕉", "葡萄"};
constexpr int kFruitToARow = 6;
constexpr float kPointsAFruit = 5;
// Seven pieces equal this score, 7 * 5 = 35, and eight pass it with 40.
constexpr int kBearsPoints = 35;
constexpr float kRaceTime = 15;
constexpr float kFlightTime = 0.5f;
// Serves as the pause for a panel to come or go before the next step begins.
constexpr float kFadeTime = 0.8f;
/// Long enough for the highest score to be counted and admired.
constexpr float kTallyTime = 5.5f;

/// Returns the night in the window, which falls when it is shown.
Ref<SpriteRendererShowHide> AddMarketHall(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Dots,
                                       .wallColor = paint::kLemon,
                                       .floor = Floor::Diamonds,
                                       .floorColor = paint::kPeach,
                                       .trim = Trim::Bunting});
    for (const float x : {-735.0f, 735.0f}) room.Art("Plant", "props/potted_plant").At(x, -110);
    // The night is a child of the window, so it takes on the window's place and scale.
    const Node night = room.Art("Window", "race/day_window").At(-490, 125).Scaled(0.68f).Child("Night");
    night.Add<Sprite>()->picture = Picture::Named("ghosts/night_window");
    const Ref<SpriteRendererShowHide> dusk = night.Add<SpriteRendererShowHide>();
    dusk->time = 2;
    // The scene opens by day; the night waits for the end of the race.
    dusk->HideImmediately();
    return dusk;
}

Ref<Slider> AddPointsBar(Node canvas) {
    const Node bar = canvas.Art("Points", "ui/progress_trough").At(0, 236);
    const Node track = bar.Child("Track").Sized(352, 28);
    const Ref<Slider> points = bar.Add<Slider>();
    // The bar takes no touches. Its value is changed from code, and those changes still have to
    // raise onValueChanged, which the race listens to.
    points->interactable = false;
    // 5 * 12 = 60, reached exactly when the last piece is taken. These whole numbers have exact
    // float values, so the race can compare them with ==.
    points->maxValue = kPointsAFruit * std::size(kFruit);
    points->fill = track.Panel("Fill", "ui/progress_fill", {}, {14, 0}).Stretched({-14, 0});
    bar.Add<SliderFiller>();
    bar.Art("Basket", "hall/basket").Sized(84, 72).At(-236, 6).Get<Image>()->keepAspect = true;
    return points;
}

Ref<CountDown2> AddStopwatch(Node canvas) {
    const Node watch = canvas.Art("Stopwatch", "race/stopwatch").At(495, 135);
    const Ref<CountDown2> timer = watch.Add<CountDown2>();
    timer->gameTime = kRaceTime;
    // Shows the full time from the start, so the watch is not blank during the invitation and the
    // countdown.
    timer->timeTxt = watch.Label("Seconds", Format("{}", kRaceTime), 68).At(0, -16).Get<Text>();
    return timer;
}

Ref<CountDown> AddCountdown(Node canvas) {
    const Node root = canvas.Child("Countdown");
    // The digit is read before it is lowered, so the discs show 3, 2 and 1, with 1 on the green
    // one.
    int number = 3;
    for (const char* disc : {"ui/button_tomato", "ui/button_orange", "ui/button_green"}) {
        const Node face = root.Child("Number").Art("Disc", disc).Scaled(3);
        face.Label("Digit", std::to_string(number--), 64).At(0, 4).Tinted(kWhite);
    }
    const Ref<CountDown> countdown = root.Add<CountDown>();
    countdown->itemDisplayInOrder.displayTranParent = root;
    countdown->itemDisplayInOrder.displayAnimType = DisplayAnimType::Scale;
    countdown->itemDisplayInOrder.displayLastItem = false;
    return countdown;
}

Ref<ClockCtrl> AddClock(Node canvas) {
    const Node face = canvas.Art("Clock", "race/clock");
    MakePopUp(face);
    const Ref<ClockCtrl> clock = face.Add<ClockCtrl>();
    clock->rotate2 = face.Child("Hours");
    // The starting angle is given to the hand and the turning to its parent, so the clock can
    // rotate "Hours" without losing it. At 30 degrees an hour, 150 degrees are five hours. The low
    // pivot makes the hand turn about its foot.
    Node(clock->rotate2).Art("Hand", "race/hour_hand").Pivot(0.5f, 0.12f).Turned(-150);
    clock->rotate1 = face.Art("Minutes", "race/minute_hand").Pivot(0.5f, 0.13f);
    return clock;
}

/// Each piece hops into `basket` when it is tapped.
Node AddFruit(Node canvas, Node basket, Ref<Slider> points) {
    // The handlers copy the references they use, so they go on working after this function has
    // returned.
    const Node display = canvas.Child("Display");
    for (int i = 0; const char* name : kFruit) {
        // With i = 7 the column is 1 and the row is the lower one, giving (-156, -120). A row runs
        // from -260 to 260, which centres it on the stall.
        const Vec2 place{-260.0f + 104 * (i % kFruitToARow), i < kFruitToARow ? 2 : -120};
        const Node fruit = display.Art("Fruit", Format("goods/{}", name)).At(place).Touchable();
        fruit.Add<Button>()->onClick.Bind(
            {fruit, [=] {
                 // Comes first so that a second tap on a piece in flight cannot score it again.
                 fruit.Get<Image>()->catchesTouches = false;
                 MyPlaySound::Play("boing", 0);
                 // The basket's position is read at the moment of the tap.
                 Tweens::Jump(fruit, basket->Position(), 1.5f, 1, kFlightTime);
                 Tweens::Scale(fruit, 0.4f, kFlightTime).OnComplete({fruit, [=] {
                                                                         // The piece vanishes on landing, and the basket's
                                                                         // parent, the rabbit, gives a small bounce.
                                                                         fruit->SetActive(false);
                                                                         MyUGUI::Spring(basket->Parent(),
                                                                                        0.08f);
                                                                     }});
                 // Points count at the tap and not at the landing, so a piece still in the air
                 // when time runs out is included. This may also end the race, as the listener on
                 // the bar runs from here.
                 points->SetValue(points->Value() + kPointsAFruit);
             }});
        ++i;
    }
    // The fruit starts locked. The end of the countdown sets this to true, and the end of the race
    // sets it back.
    display.Add<AlphaGroup>()->blocksTouches = false;
    return display;
}

/// A card that shows what the race is about. Its button starts `countdown`.
void AddInvitation(Node canvas, Ref<CountDown> countdown) {
    const Modal modal = AddModal(canvas, "Invitation", {600, 400});
    // The card is open from the start, since nothing else would show it.
    modal.display->HideAtStart = false;
    modal.card.Art("Apple", "goods/苹果").At(-180, 60).Scaled(1.4f);
    modal.card.Art("Arrow", "ui/arrow_right").At(-35, 60).Scaled(0.8f);
    // The basket comes as two pictures, laid one over the other in the same place, back first.
    for (const char* layer : {"props/basket_back", "props/basket_front"})
        modal.card.Art("Basket", layer).At(145, 70).Scaled(0.8f);
    const Node go = AddWideButton(modal.card, "Go", "play").At(0, -100);
    Beckon(go);
    OnTap(go, {go, [=] {
                   // Stops further taps while the card is fading, which would start the countdown
                   // again.
                   go.Get<Button>()->interactable = false;
                   modal.display->Hide();
                   countdown->Play();
               }});
}

/// Adds the tally and the report card, and returns what shows them in turn, and then the victory.
Callback AddResults(Node canvas, Ref<Slider> points, Ref<VictoryView> victory) {
    const Ref<ScoreboardHistogramGroup> tally = AddTally(canvas);
    const Ref<ChengJiDanCtrl> report = AddReportCard(canvas);
    const Ref<ViewItemDisplay> tallyPanel = tally->Object()->Get<ViewItemDisplay>();
    const Ref<ViewItemDisplay> reportPanel = report->Object()->Get<ViewItemDisplay>();
    // Both handlers hang on the report's finEvent: the card goes away and the victory comes up.
    report->finEvent.Bind({reportPanel, [=] { reportPanel->Hide(); }});
    report->finEvent.Bind({victory, &VictoryView::Victory});

    // The score is read when this runs, not when it is bound, since the bar is still at its start
    // while the scene is being built. Eight pieces give 40 against 35.
    const Callback count{tally, [=] { tally->ToNum(static_cast<int>(points->Value()), kBearsPoints); }};
    const Callback rank{report, [=] {
                            tallyPanel->Hide();
                            reportPanel->Show();
                            // The ranking is there to read once ToNum has compared the scores, so
                            // `rank` must run after `count`. First place plays one ending, any
                            // other place the second.
                            const bool won = tally->scoreboardHistogram1->ranking == 1;
                            report->CallLater(kFadeTime,
                                              won ? &ChengJiDanCtrl::Play : &ChengJiDanCtrl::Play2);
                        }};
    // Both delays start together: the count begins after 0.8 seconds and the report comes at 5.5,
    // which leaves the tally 4.7 seconds. Shortening kTallyTime cuts into the count.
    return {canvas, [=] {
                tallyPanel->Show();
                MyPennock::Run(kFadeTime, count);
                MyPennock::Run(kTallyTime, rank);
            }};
}

void BuildFruitRace() {
    const Node canvas = Node::RootCanvas();
    const Ref<SpriteRendererShowHide> dusk = AddMarketHall(canvas);
    canvas.Art("Stall", "race/stall").At(0, -55);
    // The basket is an empty point on the rabbit, at the place where the fruit is to land, and it
    // moves with the animal.
    const Node basket = AddAnimal(canvas, "rabbit", "basket").At(-500, -140).Child("Basket").At(62, -110);
    AddAnimal(canvas, "bear", "basket").At(500, -140).Mirrored();
    const Ref<Slider> points = AddPointsBar(canvas);
    const Ref<CountDown2> timer = AddStopwatch(canvas);
    const Ref<AlphaGroup> fruit = AddFruit(canvas, basket, points).Get<AlphaGroup>();
    // Points at the third piece of the upper row, which lies at (-52, 2). It stays hidden until
    // the fruit can be tapped.
    const Node hand = AddTappingHand(canvas, {-50, 0}).Inactive();
    const Ref<CountDown> countdown = AddCountdown(canvas);
    const Ref<ClockCtrl> clock = AddClock(canvas);
    AddInvitation(canvas, countdown);
    const Callback showResults = AddResults(canvas, points, AddSideGameFrame(canvas));

    // The end of the countdown does two things: the message goes to the stopwatch, and the event
    // unlocks the fruit and shows the hand.
    countdown->finishMessage = MyMessage(timer->Object());
    countdown->finishEvent.Bind({canvas, [=] {
                                     fruit->blocksTouches = true;
                                     hand->SetActive(true);
                                 }});
    // The first score puts the hand away. A full bar ends the race early, and the check of
    // isPlaying keeps it from finishing a watch that is no longer running.
    points->onValueChanged.Bind({canvas, [=](float value) {
                                     hand->SetActive(false);
                                     if (value == points->maxValue && timer->isPlaying) timer->Finish();
                                 }});
    timer->finishEvent.Bind({canvas, [=] {
                                 // Locked before anything else, so the score cannot change while
                                 // the results are on their way.
                                 fruit->blocksTouches = false;
                                 // Needed for a race in which no fruit was tapped, where the hand
                                 // is still showing.
                                 hand->SetActive(false);
                                 MyPlaySound::Play("bell", 0);
                                 clock->Play();
                                 dusk->Show();
                                 clock->CallLater(clock->duration, &ClockCtrl::Hide);
                                 // Leaves the clock 0.8 seconds to disappear after its turn. With
                                 // a turn of d seconds the tally opens at d + 0.8, counts at d +
                                 // 1.6, and gives way to the report at d + 6.3.
                                 MyPennock::Run(clock->duration + kFadeTime, showResults);
                             }});
}

}  // namespace

void AddFruitRaceScene(Catalog& catalog) {
    catalog.scenes.push_back({"FruitRace", BuildFruitRace});
}

}  // namespace shop::content
