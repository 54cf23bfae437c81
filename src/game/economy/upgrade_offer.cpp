/*
 * Presents an upgrade with its price and passes the child's yes on through successEvent, without
 * changing gold or levels itself. Show picks the preview by switching objects on and off, while
 * ShowSection picks an entry by fading.
 */
#include "game/economy/upgrade_offer.h"

#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {

void LvUpCheckView::OnStart() {
    commitBtn->onClick.Add({this, &LvUpCheckView::Finish});
}

void LvUpCheckView::Show(std::string_view itemName, int price) {
    const auto day = SupermarketGameManager::Instance();
    // The offer opens even when the coins are short, but then cannot be accepted.
    commitBtn->interactable = day->IsGoldCoinsEnough(price);
    Object()->Get<ViewItemDisplay>()->Show();
    for (const Section& section : Section::All()) {
        const Refs<SceneObject>& previews = LooksOf(section);
        // Visits every picture of every section, so the preview of an earlier offer is switched
        // off. A section at level 0 shows entry 1; empty entries are skipped.
        for (int level = 0; level < std::ssize(previews); ++level) {
            if (previews[level])
                previews[level]->SetActive(section.key == itemName && level == *day.*section.level + 1);
        }
    }
    priceTxt->text = std::to_string(price);
}

void LvUpCheckView::Finish() {
    // The purchase handler runs first, while the offer is still open.
    successEvent.Raise();
    finEvent.Raise();
    Object()->Get<ViewItemDisplay>()->HideImmediately();
}

void LvUpCheckView::ChangeItem(const Refs<SceneObject>& array, int index, bool withEffect) {
    for (int i = 0; i < std::ssize(array); ++i) {
        // An index outside the list fades every entry out.
        const float alpha = i == index ? 1 : 0;
        if (!withEffect) {
            MyUGUI::FadeImmediate(array[i], alpha);
            continue;
        }
        MyUGUI::Fade(array[i], alpha, 0.5f);
        if (i == index) {
            ParticleManager::SmallSuccess(array[i]);
            MyPlaySound::SmallSuccess();
        }
    }
}

void LvUpCheckView::ShowSection(const Section& section, int index, bool withEffect) {
    ChangeItem(LooksOf(section), index, withEffect);
}

}  // namespace shop
