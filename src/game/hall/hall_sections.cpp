// How the hall shows each section at its level.

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr Vec2 kLift{0, 25};
constexpr float kBeat = 0.5f;

void Celebrate(Ref<SceneObject> look) {
    ParticleManager::SmallSuccess(look);
    MyPlaySound::SmallSuccess();
}

void BringIn(Ref<SceneObject> look) {
    Celebrate(look);
    MyPennock::Run(kBeat, {look, [look] {
                               MyUGUI::AnchorMoveToWithFade(look, kLift, 0.01f);
                               MyUGUI::Fade(look, 1, kBeat);
                           }});
    MyPennock::Run(2 * kBeat, {look, [look] { MyUGUI::AnchorMoveToWithDisplay(look, -kLift, kBeat); }});
}

}  // namespace

bool SupermarketDisplayCtrl::IsStaged(const Section& section) {
    return section.IsWeighed() || section.key == MyConst::DianZiKey;
}

void SupermarketDisplayCtrl::DisplayUpdate() {
    for (const Section& section : Section::All()) {
        ShowSection(section, *SupermarketGameManager::Instance().*section.level, false);
    }
}

void SupermarketDisplayCtrl::ShowSection(const Section& section, int index, bool withEffect) {
    if (IsStaged(section)) {
        ChangeItem2(LooksOf(section), index, withEffect);
    } else {
        ChangeItem(LooksOf(section), index, withEffect);
    }
}

// Entry 0 is not used; the cover at entry n hides the goods of level n. At level 1, cover 1 is
// clear and the higher ones stay opaque. With the effect only the new level's cover is lifted,
// which suits a rise of one level at a time.
void SupermarketDisplayCtrl::ChangeItem(const Refs<SceneObject>& array, int index, bool withEffect) {
    if (index < 0 || index > Section::kTopLevel) return;
    if (!withEffect) {
        for (int level = 1; level <= Section::kTopLevel; ++level) {
            MyUGUI::FadeImmediate(array.at(level), level > index ? 1 : 0);
        }
    } else if (index > 0) {
        const Ref<SceneObject> cover = array.at(index);
        Celebrate(cover);
        MyPennock::Run(kBeat, {cover, [cover] { MyUGUI::AnchorMoveToWithFade(cover, kLift, kBeat); }});
    }
}

void SupermarketDisplayCtrl::ChangeItem2(const Refs<SceneObject>& array, int index, bool withEffect) {
    for (int i = 0; i < std::ssize(array); ++i) {
        const bool wanted = i == index;
        // Looks already in the right state are skipped, so a repeated call does not replay the
        // effect.
        if (MyUGUI::IsDisplay(array[i]) == wanted) continue;
        if (!withEffect) {
            MyUGUI::FadeImmediate(array[i], wanted ? 1 : 0);
        } else if (wanted) {
            BringIn(array[i]);
        } else {
            // The old look leaves at once and takes 0.5 s, which is when BringIn starts to fade in
            // the new one.
            MyUGUI::AnchorMoveToWithFade(array[i], kLift, kBeat);
        }
    }
}

}  // namespace shop
