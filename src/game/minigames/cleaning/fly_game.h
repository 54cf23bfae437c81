#pragma once

#include "game/minigames/ghosts/swatting.h"

namespace shop {

/// A fly, which the scene sends round its `movePath`.
class CangYingItem : public Extends<CangYingItem, Swattable> {
public:
    void AnimStop() override;
};

/// Flies buzz about the fruit, and the child swats them. The scene makes them the swatter's targets.
class CangYingGame : public Extends<CangYingGame, SwattingGame> {
public:
    Refs<CangYingItem> cangYingItems;

    void Play();
    void AddScore() override;
    void Finish();

private:
    void BringSwatter();
};

}  // namespace shop
