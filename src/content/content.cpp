#include "content/content.h"

#include "content/kit/arrow_slide.h"
#include "content/kit/effect_templates.h"
#include "content/sound_groups.h"

namespace shop::content {

Catalog MakeCatalog() {
    Catalog catalog;
    // Small children do not wait well.
    catalog.transition = {.fadeTime = 0.35f, .minimumLoadingTime = 0.7f};
    AddSoundGroups(catalog);
    AddEffectTemplates(catalog);
    AddArrowSlides(catalog);
    return catalog;
}

}  // namespace shop::content
