#pragma once

#include <string>

namespace shop {

/// How far the player has come on a level map.
class PlayerSaveData {
public:
    static int GetLastLevel();
    static void SetLastLevel(int level);
    /// -1 once it has been cleared.
    static int GetPassedLevel();
    /// Only ever raises it.
    static void SetPassedLevel(int level);
    static void ClearPassedLevel();
    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
};

/// The player's choices and coins on a level map. A negative stored number reads as 0.
class PlayerSaveDataEx {
public:
    static int GetPetIndex();
    static void SetPetIndex(int index);
    static bool PetHasKey();
    static bool IsDog(int petIndex) { return petIndex < 2; }
    static bool IsDog() { return IsDog(GetPetIndex()); }

    /// The drinks level.
    static int GetYinLiaoLv();
    static void SetYinLiaoLv(int level);

    /// Always one of the three games that exist.
    static std::string GetGameName();
    static void SetGameName(const std::string& name);
    static int GetGameIndex();
    static void SetGameIndex(int index);

    static int GetCoin();
    static void SetCoin(int coins);
    /// Gives a new player the first coins, once.
    static void CoinInit();
};

/// How often each of seven levels was finished.
struct SaveData {
    int lv1Count = 0;
    int lv2Count = 0;
    int lv3Count = 0;
    int lv4Count = 0;
    int lv5Count = 0;
    int lv6Count = 0;
    int lv7Count = 0;

    /// Levels count from 1; any other has 0.
    int GetCount(int levelIndex) const;
    bool IsNewLevel(int levelIndex) const { return GetCount(levelIndex) <= 0; }
    /// Throws when every level has been finished.
    int GetRandomNewLevel() const;
    bool AllLevelIsFinish() const;
};

}  // namespace shop
