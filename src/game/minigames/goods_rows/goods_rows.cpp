/*
 * Fills a row with its picture and number, keeps the text in step with `num`, and swaps it for the
 * mark at zero, with the differences between kinds of row coming from `GetLook`.
 */
#include "game/minigames/goods_rows/goods_rows.h"

#include "foundation/helpers/game_object_tools.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {

void GoodsRow::OnStart() {
    MyUGUI::FadeImmediate(mark, 0);
}

void GoodsRow::Init(const std::string& goodsKey, Ref<SceneObject> imageTran, int number) {
    const Look look = GetLook();
    key = goodsKey;
    const Ref<SceneObject> picture =
        look.copiesPicture ? GameObjectTools::CreateEntity(imageTran, imageSlot) : imageTran;
    PutInSlot(picture, imageSlot);
    // Hidden parts are included, so that they have the right outline when they appear.
    for (const Ref<Outline>& outline : picture->GetAllInChildren<Outline>(Inactive::Include)) {
        outline->SetEnabled(look.outlined);
    }
    num = number;
    numTxt->text = look.firstPrefix + std::to_string(num);
}

void GoodsRow::UpdateNum(int n) {
    num = n;
    numTxt->text = GetLook().laterPrefix + std::to_string(num);
    if (num <= 0) ShowMark();
}

void GoodsRow::ShowMark() {
    numTxt->Object()->SetActive(false);
    ParticleManager::SmallSuccess(mark, true, true);
}

void GoodsRow::PutInSlot(Ref<SceneObject> object, Ref<SceneObject> slot) {
    object->SetParent(slot, Keep::Local);
    // Whatever offset and scale the object had elsewhere are dropped, so it sits at the slot's
    // origin.
    object->SetLocalPosition(Vec3{0});
    object->SetLocalScale(1);
}

}  // namespace shop
