#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/http_post_and_get.h"

namespace shop {

/// One of the maker's other games.
struct ListedApp {
    std::string name;
    std::string image;  ///< The address of its icon.
    std::string link;
};

/// A reply of the app-list service, checked and cut down to what the panels can take.
struct AppList {
    enum class Type { Short = 1, Featured = 2, Grid = 5 };

    std::vector<ListedApp> apps;
    std::optional<int> num;  ///< How many to use; never more than there are.

    /// Whether this run was given a service to ask.
    static bool HasService();
    /// For a routine to await. Without a service it asks nobody, and gives "".
    static WebText Request(Type type);
    /// Nothing, and a line in the log, for a reply that is not a success in every part.
    static std::optional<AppList> Read(const std::string& reply);
};

}  // namespace shop
