#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/helpers/transform_tools.h"
#include "platform/core/random.h"
#include "platform/core/text_tools.h"

namespace shop {

/// Draws from, sorts and clears lists.
class ArrayTools {
public:
    /// Throws for an empty list.
    template <class T>
    static T GetRandomItem(const std::vector<T>& items) {
        return items[Random::Game().Index(items.size())];
    }

    /// Up to `itemCount` items from different positions, in the order drawn.
    template <class T>
    static std::vector<T> GetRandomItem(std::vector<T> items, int itemCount) {
        std::vector<T> drawn;
        while (std::ssize(drawn) < itemCount && !items.empty()) {
            const auto item = items.begin() + Random::Game().Index(items.size());
            drawn.push_back(std::move(*item));
            items.erase(item);
        }
        return drawn;
    }

    /// The same for objects or components, of which only the first of each name can be drawn.
    template <class T>
    static Refs<T> GetRandomDistinctItem(const Refs<T>& items, int itemCount) {
        std::set<std::string> names;
        Refs<T> firsts;
        for (const Ref<T>& item : items) {
            if (names.insert(TransformTools::ObjectOf(item)->name).second) firsts.push_back(item);
        }
        return GetRandomItem(std::move(firsts), itemCount);
    }

    /// Last first. Components go at once, objects when the frame ends.
    template <class T>
    static void DestoryAllItems(const Refs<T>& items) {
        for (const Ref<T>& item : Refs<T>(items.rbegin(), items.rend())) {
            if (!item) continue;
            if constexpr (std::same_as<T, SceneObject>) {
                item->Destroy();
            } else {
                item->DestroyNow();
            }
        }
    }

    template <class T>
    static std::vector<T> Sort(std::vector<T> items) {
        std::stable_sort(items.begin(), items.end(),
                         [](const T& a, const T& b) { return Compare(a, b) < 0; });
        return items;
    }

    /// Texts go in dictionary order and objects by name; all else is equal.
    template <class T>
    static int Compare([[maybe_unused]] const T& a, [[maybe_unused]] const T& b) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            return CompareText(a, b);
        } else if constexpr (requires { TransformTools::ObjectOf(a); }) {
            return CompareText(TransformTools::ObjectOf(a)->name, TransformTools::ObjectOf(b)->name);
        } else {
            return 0;
        }
    }
};

/// Tosses a weighted coin.
class RandomTools {
public:
    static bool GetBool(float SuccessRate) { return Random::Game().Float(0, 1) < SuccessRate; }
};

/// A toss that always comes up true.
class MethodExtensionForRandom {
public:
    static bool GetValue(const Random&) { return true; }
};

}  // namespace shop
