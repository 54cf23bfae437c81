#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

class ReplenishmentGame;
class ShoppingGame;

/// Runs a shelf's scene: the game that the hall asked for, the cheer at its end, and the way back.
class GouWuManager : public Singleton<GouWuManager> {
public:
    std::string saveKey = "saveKey";  ///< The section's key.
    Ref<SceneObject> qingJieGO;       ///< The cleaning game, if there is one. It is sent "Init" and "Play".
    Ref<ShoppingGame> shoppingGame;
    Ref<ReplenishmentGame> replenishmentGame;
    Refs<SceneObject> shoppingDisplayGOs;  ///< Shown only while shopping.
    Refs<SceneObject> replenishmentGOs;    ///< Shown only while restocking.
    bool isTest = false;                   ///< Prepares no game.
    Event<> finEvent;

    void Init() {}
    /// Starts the prepared game in a moment.
    void Play();
    /// Notes the result in the shop's day and returns to the hall.
    void Finish();

    void QingJieGameInit();
    void ShoppingGameInit();
    void ReplenishmentGameInit();
    void QingJieGameStart();
    void ShoppingGameStart();
    void ReplenishmentGameStart();

private:
    void OnStart() override;

    void AskForAdvert() const;
    void PrepareGame();
    void StartGame();
    void RecordResult() const;
};

}  // namespace shop
