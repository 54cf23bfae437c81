/*
 * Builds the advert cards and runs them frame by frame. Each card starts from `AddCard`, which
 * lays the shade, panel, heading and close button; `AddTimedCard` adds a bar that fills over
 * `seconds`. `OnFrame` lets the card grow, moves the bar and ends the card when its time is up,
 * while the closing buttons end it through `Close`. Both ways meet in `End`, which removes the
 * card and then calls `onEnd`, so a caller who wants the answer sets that handler after the card
 * is made.
 */
#include "content/adverts/advert_card.h"

#include <algorithm>

#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "platform/app.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

constexpr Color kDimming = Color::Hex(0x2c2050, 0.72f);
constexpr double kPopTime = 0.15;
constexpr float kPopFrom = 0.85f;

Node Closing(Node button, Ref<AdvertCard> advert) {
    return OnTap(button, {advert, &AdvertCard::Close});
}

Ref<AdvertCard> AddCard(Node canvas, std::string name, Vec2 size, const Phrase& heading) {
    const Node root = canvas.Layer(std::move(name));
    AddShade(root, kDimming);
    // Sits on the layer and not on the panel, so that ending the advert takes the shade away
    // together with the card.
    const Ref<AdvertCard> advert = root.Add<AdvertCard>();
    const Node card = advert->card = root.Panel("Card", "ui/panel", size);
    LocalLabel(card, "Heading", heading, 42).Pinned(edge::kTop, 0, -72);
    Closing(AddRoundButton(card, "Close", "close", ButtonColor::Tomato), advert)
        .Pinned(edge::kTopRight, -16, -16);
    // The same scale from which `OnFrame` starts, so the card is not seen at full size before its
    // first frame.
    card.Scaled(kPopFrom);
    return advert;
}

Ref<AdvertCard> AddTimedCard(Node canvas, std::string name, const Phrase& heading, float seconds) {
    const Ref<AdvertCard> advert = AddCard(canvas, std::move(name), {820, 560}, heading);
    advert->seconds = seconds;
    advert->card.Panel("Screen", "ui/card", {700, 330}).At(0, -4).Tinted(paint::kIce);
    const Node trough = advert->card.Art("TimeBar", "ui/progress_trough").At(0, -212);
    advert->timeBar = trough.Art("Fill", "ui/progress_fill").Get<Image>();
    advert->timeBar->fillAmount = 0;
    return advert;
}

}  // namespace

void AdvertCard::OnFrame() {
    // Tested before the time is, so a card whose scene is being left counts as closed early, even
    // in the frame in which it would have run out.
    if (belongsToScene && (SceneLoader::IsLoading() || Input::KeyWentDown(Key::Back))) return Close();
    shownFor_ += Time::RealDelta();
    // Halfway through the 0.15 seconds, at 0.075, the scale is halfway from 0.85 to 1, which is
    // 0.925. The `min` then holds it at 1.
    card->SetLocalScale(glm::mix(kPopFrom, 1.0f, static_cast<float>(std::min(shownFor_ / kPopTime, 1.0))));
    // A card made by `AddCard` alone has no `timeBar`, so this return must stay ahead of the lines
    // that use it.
    if (seconds <= 0) return;
    timeBar->fillAmount = static_cast<float>(std::min(shownFor_ / seconds, 1.0));
    if (shownFor_ >= seconds) End(true);
}

void AdvertCard::End(bool ranItsTime) {
    // A card that no longer runs ignores further calls, which keeps `onEnd` to a single one.
    if (!IsRunning()) return;
    Object()->SetActive(false);
    Object()->Destroy();
    // Comes last, so a handler that puts up another card finds this one already switched off.
    onEnd(ranItsTime);
}

Ref<AdvertCard> AddPlaceholderCard(Node canvas, std::string name, const Phrase& label, float seconds) {
    const Ref<AdvertCard> advert = AddTimedCard(canvas, std::move(name), label, seconds);
    advert->card.Art("Icon", "icons/gift").At(0, 36).Scaled(2.6f);
    LocalLabel(advert->card, "Words", {"An advert would be shown here.", "这里是广告位。"}, 30).At(0, -104);
    return advert;
}

Ref<AdvertCard> AddVideoCard(Node canvas, float seconds) {
    const Ref<AdvertCard> advert =
        AddTimedCard(canvas, "RewardVideo", {"A treat for you!", "送你一个惊喜！"}, seconds);
    advert->belongsToScene = true;
    const Node card = advert->card;
    // Four dancers stand 150 apart, at -225, -75, 75 and 225, which centres the row on the card.
    float x = -225;
    for (const char* animal : {"bear", "rabbit", "cat", "panda"}) {
        const Node dancer = AddAnimal(card, animal, "empty", Mood::Happy).At(x, 20).Scaled(0.68f);
        const Ref<UILoopRotateAnim> dance = dancer.Add<UILoopRotateAnim>();
        dance->angle1 = {0, 0, 7};
        dance->angle2 = {0, 0, -7};
        x += 150;
    }
    LocalLabel(card, "Words", {"Watch to the end for your reward.", "看完就能得到奖励。"}, 28).At(0, -122);
    card.Art("Video", "icons/video").At(-246, -212);
    card.Art("Reward", "icons/gift").At(246, -210);
    return advert;
}

Ref<AdvertCard> AddRatingCard(Node canvas) {
    const Ref<AdvertCard> advert = AddCard(canvas, "Rating", {700, 480}, {"Thank you!", "谢谢你！"});
    for (int star = -2; star <= 2; ++star) {
        // The square bends the row into an arch: the middle star is at height 76, its neighbours
        // at 71 and the outer two at 56.
        advert->card.Art("Star", "ui/progress_star").At(104 * star, 76 - 5 * star * star).Scaled(1.2f);
    }
    LocalLabel(advert->card, "Words",
               {"We are glad that you like the game.\nThis edition has no store page to rate.",
                "很高兴你喜欢这个游戏。\n这个版本没有可以评分的商店页面。"},
               28)
        .At(0, -42);
    Closing(AddWideButton(advert->card, "Ok", "tick").At(0, -150), advert);
    return advert;
}

Ref<AdvertCard> AddCommonCard(Node canvas) {
    const Ref<AdvertCard> advert =
        AddCard(canvas, "Common", {700, 520}, {"Thanks for playing!", "谢谢你来玩！"});
    AddAnimal(advert->card, "rabbit", "basket", Mood::Happy).At(-150, 16).Scaled(0.75f);
    AddAnimal(advert->card, "bear", "empty", Mood::Happy).At(150, 16).Scaled(0.75f);
    advert->card.Art("Heart", "effects/heart_pink").At(0, 30).Scaled(1.6f);
    Closing(AddWideButton(advert->card, "Ok", "tick").At(0, -168), advert);
    return advert;
}

Ref<AdvertCard> AddExitCard(Node canvas) {
    const Ref<AdvertCard> advert = AddCard(canvas, "Exit", {700, 520}, {"Leave the game?", "要退出游戏吗？"});
    const Node card = advert->card;
    AddAnimal(card, "panda", "empty").At(0, 22).Scaled(0.78f);
    // Leaves the card open and only asks the app to quit; "Stay" and the corner button are the
    // ones that close it.
    OnTap(AddWideButton(card, "Quit", "exit", {"Leave", "退出"}, ButtonColor::Tomato, 270).At(-150, -168),
          {advert, [] { App::Quit(); }});
    Closing(AddWideButton(card, "Stay", "play", {"Play", "继续"}, ButtonColor::Green, 270).At(150, -168),
            advert);
    return advert;
}

Node AddPlaceholderBanner(Node canvas, Vec2 size) {
    // Raised by half its height, 35 for a banner of 70, so that its lower side rests on the edge
    // of the screen.
    const Node banner = canvas.Child("Banner").Sized(size).Pinned(edge::kBottom, 0, size.y / 2);
    banner.Tinted(paint::kStone).Touchable().Get<Image>()->touchMargin = Vec2{0};
    banner.Art("Icon", "icons/gift").Pinned(edge::kLeft, 48, 0).Scaled(0.8f);
    LocalLabel(banner, "Words", {"Banner advert (placeholder)", "横幅广告（示意）"}, 28);
    return banner;
}

}  // namespace shop::content
