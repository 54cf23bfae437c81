/*
 * Measures how long the pointer has rested and then points the guide at a single thing. A press
 * ends the hint shown, and holding the pointer keeps restarting the clock. `Hint` goes by
 * priority: the way out, then the category button if its view is showing, then the brush for an
 * unfinished painting. When none of these applies, it takes turns among the suggestions of
 * `ThingsToTry`.
 */
#include "DressUpSystem/dressing_room/wardrobe_coach.h"

#include <algorithm>

#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "game/economy/gold_coin_lock_btn.h"
#include "interaction/hints/guide.h"
#include "interaction/paint/image_change.h"
#include "services/adverts/reward_btn.h"
#include "ui/lists/paged_table.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr double kPatience = 4;
/// Choosing a painting changes nothing on the model, so the brush is shown sooner.
constexpr double kPatienceWithBrush = 2;

}  // namespace

void WardrobeCoach::OpenFirstCategory() {
    const auto page = categories->items.at(categories->currentIndex);
    wardrobe->ChangeClass1(page->Object()->GetInChildren<DressUpDataItem>());
}

void WardrobeCoach::OnFrame() {
    if (Input::PointerWentDown()) Guide::Instance()->End();
    if (Input::PointerHeld()) quietSince_ = Time::Now();
    const double quiet = Time::Now() - quietSince_;
    // After 3 quiet seconds a hint comes only if a painting is waiting; otherwise the wait goes on
    // to 4. Below 2 seconds the entities aren't searched at all.
    if (quiet < kPatienceWithBrush || (quiet < kPatience && !PaintingToDo())) return;
    // Restarted here too, or a resting pointer would bring a new hint in every frame.
    quietSince_ = Time::Now();
    Hint();
}

void WardrobeCoach::Hint() {
    const auto guide = Guide::Instance();
    guide->End();
    if (wayOut->Get<ViewItemDisplay>()->isShowing()) {
        guide->CreateAt(wayOut);
    } else if (wardrobe->class1ShowBtnView->isShowing()) {
        guide->CreateAt(wardrobe->class1ShowBtn->Object());
    } else if (const auto painting = PaintingToDo()) {
        guide->CreateAt(brush, painting);
    } else {
        const Refs<SceneObject> things = ThingsToTry();
        // With three things, successive hints go to the first, second, third and first again. The
        // list is rebuilt each time and may change length, but it always holds a page button, so
        // the remainder is never taken by zero.
        guide->CreateAt(things[hintsGiven_++ % things.size()]);
    }
}

Ref<SceneObject> WardrobeCoach::PaintingToDo() const {
    for (const auto& entity : wardrobe->EntitiesOf(wardrobe->currentTypeName)) {
        const auto painting = entity->Object()->Get<ImageChange>();
        // A painting that is being rubbed off has `Hide2Display` off and doesn't count as work to
        // do.
        if (painting && painting->IsRunning() && painting->Hide2Display && painting->completion < 1)
            return entity->Object();
    }
    return nullptr;
}

Refs<SceneObject> WardrobeCoach::ThingsToTry() const {
    Refs<SceneObject> things;
    const auto entities = wardrobe->EntitiesOf(wardrobe->currentTypeName);
    // Finds the first item that can be put on right away: neither worn, nor the clearing item, nor
    // still behind coins or a video. Worn means that an active entity of the current type has the
    // same `itemName`.
    const auto item = std::ranges::find_if(wardrobe->class2DataList, [&](Ref<DressUpDataItem> entry) {
        const auto lock = entry->Object()->Get<GoldCoinLockBtn>();
        const auto video = entry->Object()->Get<RewardBtn>();
        const bool locked = (lock && !lock->isUnlock) || (video && video->btnEntity);
        const bool worn = std::ranges::any_of(entities, [&](Ref<DressUpDataItem> entity) {
            return entity->itemName == entry->itemName && entity->Object()->IsActive();
        });
        return entry->IsRunning() && !entry->isClearItem() && !worn && !locked;
    });
    if (item != wardrobe->class2DataList.end()) things.push_back((*item)->Object());

    const auto page = categories->items.at(categories->currentIndex);
    for (const auto& category : page->Object()->GetAllInChildren<DressUpDataItem>()) {
        if (category->typeName == wardrobe->currentTypeName) continue;
        things.push_back(category->Object());
        break;
    }
    // The first page points right and the others left, so the middle one of three pages suggests
    // going back.
    things.push_back((categories->currentIndex == 0 ? categories->rightBtn : categories->leftBtn)->Object());
    if (wardrobe->isfinishBtnShow) things.push_back(wardrobe->finishBtn);
    return things;
}

}  // namespace shop
