/*
 * Reads and writes the player's progress, choices and coins as single Prefs entries. Several
 * getters put a floor or a fallback under what they read and leave the stored value as it is.
 * SaveData touches no storage: it works on its own counts, and both the random pick and the test
 * for completion rest on NewLevels.
 */
#include "foundation/saving/player_save_data.h"

#include <algorithm>
#include <array>

#include "foundation/helpers/array_tools.h"
#include "platform/storage/prefs.h"

namespace shop {
namespace {

constexpr std::string_view kLastLevel = "LastLevel";
constexpr std::string_view kPassedLevel = "PassedLevel";
constexpr std::string_view kPetIndex = "PetIndexKey";
constexpr std::string_view kDrinksLevel = "YinLiaoLvKey";
constexpr std::string_view kGameName = "GameNameKey";
constexpr std::string_view kGameIndex = "GameIndexKey";
constexpr std::string_view kCoin = "Coin";
constexpr int kFirstCoins = 500;
constexpr int kLevelCount = 7;

int NotNegative(std::string_view key) {
    return std::max(Prefs::GetInt(key), 0);
}

// Lists, in ascending order, the levels from 1 to 7 whose count is 0 or less.
std::vector<int> NewLevels(const SaveData& data) {
    std::vector<int> levels;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (data.IsNewLevel(level)) levels.push_back(level);
    }
    return levels;
}

}  // namespace

int PlayerSaveData::GetLastLevel() {
    return Prefs::GetInt(kLastLevel);
}

void PlayerSaveData::SetLastLevel(int level) {
    Prefs::SetInt(kLastLevel, level);
}

int PlayerSaveData::GetPassedLevel() {
    return std::max(Prefs::GetInt(kPassedLevel), -1);
}

void PlayerSaveData::SetPassedLevel(int level) {
    // With 4 stored, 3 changes nothing and 5 is written. After ClearPassedLevel the stored number
    // is -1, so level 0 can be recorded too.
    if (level > GetPassedLevel()) Prefs::SetInt(kPassedLevel, level);
}

void PlayerSaveData::ClearPassedLevel() {
    Prefs::SetInt(kPassedLevel, -1);
}

bool PlayerSaveData::GetBool(const std::string& key) {
    return Prefs::GetInt(key) > 0;
}

void PlayerSaveData::SetBool(const std::string& key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

int PlayerSaveDataEx::GetPetIndex() {
    return NotNegative(kPetIndex);
}

void PlayerSaveDataEx::SetPetIndex(int index) {
    Prefs::SetInt(kPetIndex, index);
}

bool PlayerSaveDataEx::PetHasKey() {
    return Prefs::HasInt(kPetIndex);
}

int PlayerSaveDataEx::GetYinLiaoLv() {
    return NotNegative(kDrinksLevel);
}

void PlayerSaveDataEx::SetYinLiaoLv(int level) {
    Prefs::SetInt(kDrinksLevel, level);
}

std::string PlayerSaveDataEx::GetGameName() {
    const std::string name = Prefs::GetText(kGameName);
    // Any other text becomes ZhanDouJi, so callers can branch on three names.
    return name == "KeJi" || name == "ZhiShengJi" ? name : "ZhanDouJi";
}

void PlayerSaveDataEx::SetGameName(const std::string& name) {
    Prefs::SetText(kGameName, name);
}

int PlayerSaveDataEx::GetGameIndex() {
    return NotNegative(kGameIndex);
}

void PlayerSaveDataEx::SetGameIndex(int index) {
    Prefs::SetInt(kGameIndex, index);
}

int PlayerSaveDataEx::GetCoin() {
    return NotNegative(kCoin);
}

void PlayerSaveDataEx::SetCoin(int coins) {
    Prefs::SetInt(kCoin, coins);
}

void PlayerSaveDataEx::CoinInit() {
    // The flag, not the balance, marks a new player: one who has spent everything does not get 500
    // again.
    if (PlayerSaveData::GetBool("CoinInit")) return;
    PlayerSaveData::SetBool("CoinInit", true);
    SetCoin(kFirstCoins);
}

int SaveData::GetCount(int levelIndex) const {
    const std::array counts{lv1Count, lv2Count, lv3Count, lv4Count, lv5Count, lv6Count, lv7Count};
    // Level 3 reads counts[2]; 0 and 8 fall outside and give 0, which keeps the index in bounds.
    return levelIndex >= 1 && levelIndex <= kLevelCount ? counts[levelIndex - 1] : 0;
}

int SaveData::GetRandomNewLevel() const {
    // Ask AllLevelIsFinish first: with all seven finished the list is empty and there is nothing
    // to draw.
    return ArrayTools::GetRandomItem(NewLevels(*this));
}

bool SaveData::AllLevelIsFinish() const {
    return NewLevels(*this).empty();
}

}  // namespace shop
