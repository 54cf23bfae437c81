#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

// The customers' day off. The shop links to none of these.

/// "FruitRace": the rabbit fills a basket against the clock, and the scores are counted.
void AddFruitRaceScene(Catalog& catalog);
/// "JuiceParty": a present is cut open, and its strawberry is blended into juice and bubbles.
void AddJuicePartyScene(Catalog& catalog);
/// "PicnicStory": a story without words, told as a comic, a dialogue and a slide show.
void AddPicnicStoryScene(Catalog& catalog);

}  // namespace shop::content
