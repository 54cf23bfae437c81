#pragma once

#include "content/opening_day.h"
#include "game/day/sections.h"
#include "game/minigames/shopping/shelf_goods.h"
#include "support/game_test.h"

namespace shop {

/// A morning on which the real shelf scenes can be opened.
class ShelfTest : public GameTest {
protected:
    /// Opens the shelf for a customer who wants the electronics next, and runs until its goods can be moved.
    void Open(std::string_view key, GameType mode) {
        day->currentGameType = mode;
        day->shelfNameList = {std::string{key}, "DianZi"};
        SceneLoader::Open(Section::WithKey(key)->scene);
        Run(2.3);
    }

    /// The piece with this key that belongs to the furniture, if it is not locked away.
    static Ref<ShoppingDragItem> Piece(std::string_view saveKey) {
        for (const Ref<ShoppingDragItem>& piece : Scene::FindAll<ShoppingDragItem>()) {
            if (piece->saveKey == saveKey && piece->Object()->Parent()->name == "Stock") return piece;
        }
        return {};
    }

    Ref<SupermarketGameManager> day = content::BeginQuietMorning();
};

}  // namespace shop
