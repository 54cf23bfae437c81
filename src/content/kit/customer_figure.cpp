/*
 * Builds customers from layered pictures: a body, then eyes, then arms. `AddCustomerFigure` makes
 * all the animals at once and files their arms by pose, so that a whole pose can be switched
 * through one list, as `Show` does. `Connect` hands those lists to a controller. The ids, the
 * children of `looks` and the entries of each list share the order of `kAnimals`.
 */
#include "content/kit/customer_figure.h"

#include <array>

#include "game/day/supermarket_game_manager.h"
#include "ui/animation/timed_anims.h"

namespace shop::content {
namespace {

constexpr std::array kAnimals{"bear", "rabbit", "cat", "panda"};
constexpr float kBlinkTime = 0.13f;
// 24 open frames of 0.13 seconds make about 3.1 seconds between blinks.
constexpr std::size_t kOpenFramesToABlink = 24;

void Show(const Refs<SceneObject>& parts, bool shown) {
    for (const auto& part : parts) part->SetActive(shown);
}

}  // namespace

CustomerFigure AddCustomerFigure(Node parent) {
    CustomerFigure figure;
    figure.looks = parent.Child("Looks").Sized(220, 320);
    const auto day = SupermarketGameManager::mInstance();
    // Without a day manager the bear is shown, as id 0.
    const int today = day ? day->customerId : 0;
    for (const char* animal : kAnimals) {
        const std::string folder = Format("customers/{}", animal);
        const Node look = figure.looks.Art(animal, folder + "/body");
        // The sibling index matches the id only while `looks` has no other children.
        look->SetActive(look->SiblingIndex() == today);
        AddBlinkingEyes(look, folder);
        figure.waving.push_back(look.Art("Waving", folder + "/arms_empty").Inactive());
        figure.withBasket.push_back(look.Art("Basket", folder + "/arms_basket"));
        figure.withBag.push_back(look.Art("Bag", folder + "/arms_bag").Inactive());
        figure.waiting.push_back(look.Art("Waiting", folder + "/arms_wait").Inactive());
        figure.paying.push_back(look.Art("Paying", folder + "/arms_pay").Inactive());
    }
    return figure;
}

void Connect(const CustomerFigure& figure, CustomerDisplayCtrl& control) {
    control.displayParent = figure.looks;
    control.normalArray = figure.waving;
    control.gouWuLanArray = figure.withBasket;
    control.gouWuDaiArray = figure.withBag;
}

void Connect(const CustomerFigure& figure, CustomerDisplayCtrl2& control) {
    control.displayParent = figure.looks;
    control.anim1Array = figure.waiting;
    // Waiting arms take places 0 to 3 and paying arms 4 to 7, so the cat, with id 2, has 2 and 6.
    control.anim1Array.insert(control.anim1Array.end(), figure.paying.begin(), figure.paying.end());
    control.anim2Array = figure.withBag;
    // The figure comes with its baskets shown, and two active sets of arms would overlap.
    Show(figure.withBasket, false);
    Show(figure.waiting, true);
}

Node AddAnimal(Node parent, const std::string& animal, std::string_view arms, Mood mood) {
    const std::string folder = "customers/" + animal;
    const Node body = parent.Art(animal, folder + "/body");
    if (mood == Mood::Happy) {
        body.Art("Eyes", folder + "/eyes_happy");
    } else {
        AddBlinkingEyes(body, folder);
    }
    body.Art("Arms", Format("{}/arms_{}", folder, arms));
    return body;
}

Node AddBlinkingEyes(Node face, std::string_view folder) {
    const Node eyes = face.Child("Eyes");
    const Ref<UIFrameAnim> blink = eyes.Add<UIFrameAnim>();
    blink->time = kBlinkTime;
    // The same picture fills all 24 places, so it is created just once.
    blink->imgs.assign(kOpenFramesToABlink, eyes.Art("Open", Format("{}/eyes_open", folder)));
    blink->imgs.push_back(eyes.Art("Shut", Format("{}/eyes_shut", folder)).Faded(0));
    return eyes;
}

}  // namespace shop::content
