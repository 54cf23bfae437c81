#include "content/content.h"

namespace shop::content {

Catalog MakeCatalog() {
    Catalog catalog;
    // Small children do not wait well.
    catalog.transition = {.fadeTime = 0.35f, .minimumLoadingTime = 0.7f};
    return catalog;
}

}  // namespace shop::content
