#pragma once

#include <string>
#include <string_view>

namespace shop {

/// What outlives a run. All of a frame's changes are stored together or not at all. A value of another type
/// reads as absent.
class Prefs {
public:
    static bool HasInt(std::string_view key);
    static int GetInt(std::string_view key, int absent = 0);
    static float GetFloat(std::string_view key, float absent = 0);
    static std::string GetText(std::string_view key, std::string_view absent = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
    static void RemoveAll();

private:
    friend class App;
    static void Commit();
};

}  // namespace shop
