/*
 * Enters the five odd jobs in the catalog, pairing the name of each scene with the function that
 * builds it when the scene opens.
 */
#include "content/scenes/odd_jobs/odd_jobs.h"

namespace shop::content {

void AddOddJobScenes(Catalog& catalog) {
    catalog.scenes.push_back({"Sweeping", BuildSweepingScene});
    catalog.scenes.push_back({"WindowWiping", BuildWindowWipingScene});
    catalog.scenes.push_back({"VanWash", BuildVanWashScene});
    catalog.scenes.push_back({"FruitSwap", BuildFruitSwapScene});
    catalog.scenes.push_back({"VegetableSwap", BuildVegetableSwapScene});
}

}  // namespace shop::content
