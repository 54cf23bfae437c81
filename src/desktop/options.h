#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/catalog.h"

namespace shop::desktop {

/// What the command line says to both programs.
struct Options {
    std::filesystem::path dataFolder;  ///< Empty unless given.
    std::optional<std::uint32_t> seed;
    glm::ivec2 size{1280, 720};
    std::string scene;  ///< Empty for the title.
    std::string mode;   ///< "QingJie", "GouWu", "BuHuo" or empty.
    bool placeholderAdverts = false;
    std::string appListUrl;  ///< Empty unless given.
    bool verbose = false;
};

/// An option that only one program has. A name without dashes is a positional argument.
struct OwnOption {
    std::string name;
    std::string help;
    std::variant<bool*, std::string*, std::optional<double>*> value;
    std::vector<std::string> choices = {};
    bool required = false;
};

struct Program {
    std::string name;
    std::string description;
    std::vector<OwnOption> ownOptions;
};

inline constexpr int kBadUsage = 2;

/// Fills in `options` and the program's own. When the program should stop, because it has printed its help,
/// its version or one line about a mistake, returns the exit status.
std::optional<int> ParseOptions(int argc, const char* const* argv, const Program& program,
                                const Catalog& catalog, Options& options);

}  // namespace shop::desktop
