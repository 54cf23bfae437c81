/*
 * Both counters keep the balance in the player's save and change it through Store, which reads it,
 * applies the change and writes it back. GoldCoinManager does this at once, while
 * GoldCoinManagerOld holds added coins in inFlight_ until their stars land and then redraws its
 * text. Whether something is affordable is judged by the saved balance, so coins still in flight
 * do not count yet.
 */
#include "game/level_map/coin_counters.h"

#include <algorithm>

#include "foundation/my_pennock.h"
#include "foundation/saving/player_save_data.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/coins.h"
#include "interaction/effects/reward_stars.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr int kMostShown = 9999;
constexpr int kStars = 3;
constexpr float kFlightTime = 2;
constexpr float kBounce = 0.2f;

/// Returns the new count as it reads back, which is never negative.
int Store(long long change) {
    int count = PlayerSaveDataEx::GetCoin();
    AddCoins(count, change);
    PlayerSaveDataEx::SetCoin(count);
    return PlayerSaveDataEx::GetCoin();
}

int StoreWithClink(long long change) {
    MyPlaySound::Play("金币", 0);
    return Store(change);
}

}  // namespace

Ref<GoldCoinManager> GoldCoinManager::Instance() {
    if (!_instance()) _instance() = Scene::Find<GoldCoinManager>();
    if (!_instance()) _instance() = Resources::Load("GoldCoinManager")->Copy()->Get<GoldCoinManager>();
    return _instance();
}

void GoldCoinManager::OnStart() {
    coinCount = PlayerSaveDataEx::GetCoin();
}

void GoldCoinManager::CoinAdd(int value) {
    coinCount = StoreWithClink(value);
}

void GoldCoinManager::CoinReduce(int value) {
    // Widening comes before negating, because the lowest int has no positive counterpart and
    // negating it as an int would overflow.
    coinCount = StoreWithClink(-static_cast<long long>(value));
}

bool GoldCoinManager::CoinIsEnough(int value) const {
    return PlayerSaveDataEx::GetCoin() >= value;
}

void GoldCoinManager::CoinIsNotEnough() {
    MyPlaySound::Play("错误音", 0);
}

void GoldCoinManagerOld::OnDestroy() {
    // Whatever has not landed by now is stored as one sum: after adding 10 and 5 with only the 10
    // landed, 5 remains.
    if (*inFlight_ != 0) Store(*inFlight_);
}

void GoldCoinManagerOld::UpdateDisplay() {
    // Only the text is capped: a balance of 12000 shows as 9999 and stays 12000 in the save.
    coinCount->text = std::to_string(std::clamp(PlayerSaveDataEx::GetCoin(), 0, kMostShown));
}

// Each call schedules its own landing with its own value, so overlapping additions pile up in
// inFlight_ and leave it one by one.
void GoldCoinManagerOld::CoinAdd(int value) {
    *inFlight_ += value;
    ShowDisplay();
    MarkDisplayEffect2::Instance()->Create(coinCount->Object(), kStars);
    MyPennock::Run(kFlightTime, {this, [this, value] {
                                     *inFlight_ -= value;
                                     // The value has already left inFlight_, so OnDestroy cannot
                                     // store the same coins again.
                                     Change(value);
                                 }});
}

void GoldCoinManagerOld::CoinReduce(int value) {
    Change(-static_cast<long long>(value));
}

void GoldCoinManagerOld::Change(long long amount) {
    StoreWithClink(amount);
    MyUGUI::Spring(display, kBounce);
    UpdateDisplay();
}

bool GoldCoinManagerOld::CoinIsEnough(int value) const {
    return PlayerSaveDataEx::GetCoin() >= value;
}

void GoldCoinManagerOld::CoinIsNotEnough() {
    MyUGUI::PunchRotation(display);
    MyPlaySound::Play("错误音", 0);
}

}  // namespace shop
