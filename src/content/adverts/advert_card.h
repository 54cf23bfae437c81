#pragma once

#include "content/kit/node.h"
#include "platform/storage/localization.h"

namespace shop::content {

/// A card of the advert plug-in, over the whole game. It goes by real time, since a scene may have slowed
/// its own.
class AdvertCard : public Extends<AdvertCard> {
public:
    Node card;
    float seconds = 0;  ///< It ends by itself after so long; at 0 it waits for an answer.
    Ref<Image> timeBar;
    /// Its answer is for the open scene, so it closes when the player sets out to leave that.
    bool belongsToScene = false;
    Handler<bool> onEnd;  ///< Called once, and told whether the card ran its full time.

    void Close() { End(false); }

private:
    void OnFrame() override;
    void End(bool ranItsTime);

    double shownFor_ = 0;
};

// Each of these puts a card on `canvas`. All have a "Close" button.

/// Stands in for an advert of the kind that `label` names.
Ref<AdvertCard> AddPlaceholderCard(Node canvas, std::string name, const Phrase& label, float seconds);
Ref<AdvertCard> AddVideoCard(Node canvas, float seconds);
Ref<AdvertCard> AddRatingCard(Node canvas);
Ref<AdvertCard> AddCommonCard(Node canvas);
/// Its "Quit" button ends the game.
Ref<AdvertCard> AddExitCard(Node canvas);

/// Stands in for the banner, at the bottom centre.
Node AddPlaceholderBanner(Node canvas, Vec2 size);

}  // namespace shop::content
