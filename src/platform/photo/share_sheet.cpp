/*
 * Refills the card found in the scene, or a new copy of the template if there is none, and raises
 * `onOpen` last, when the contents are in place.
 */
#include "platform/photo/share_sheet.h"

#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace shop {

void ShareSheet::Open(const SharedPicture& shared) {
    Ref<ShareSheet> sheet = Scene::Find<ShareSheet>();
    if (!sheet) sheet = Resources::Load(kResource)->Copy()->Get<ShareSheet>();
    sheet->picture->picture = shared.picture;
    sheet->subject->text = shared.subject;
    sheet->text->text = shared.text;
    sheet->file->text = shared.file.string();
    sheet->onOpen.Raise();
}

}  // namespace shop
