/*
 * Turns the command line into `options` and the program's own values by way of CLI11. ParseOptions
 * registers the shared options, then the program's own, and only then parses, so the callbacks and
 * bindings that check and store the values are in place beforehand. The Parse functions refuse a
 * value by throwing CLI::ValidationError, which ParseOptions turns into a message on the error
 * stream and the status kBadUsage.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "platform/core/log.h"

namespace shop::desktop {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// The whole text must be the number: "12a" stops at the "a" and gives nothing, as do empty text, a
// leading space or plus, and a value too large for the type. An unsigned type refuses a minus too.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

std::uint32_t ParseSeed(const std::string& text) {
    if (const auto seed = WholeNumber<std::uint32_t>(text)) return *seed;
    throw CLI::ValidationError("--seed",
                               Format("\"{}\" is not a whole number from 0 to {}", text, UINT32_MAX));
}

glm::ivec2 ParseSize(std::string_view text) {
    if (const std::size_t by = text.find('x'); by != std::string_view::npos) {
        // A half that is no number becomes 0, below the shortest side, so the one range check
        // refuses it too. "1280x720x2" splits at the first x, and its "720x2" becomes 0.
        const glm::ivec2 size{WholeNumber<int>(text.substr(0, by)).value_or(0),
                              WholeNumber<int>(text.substr(by + 1)).value_or(0)};
        // The clamp works on each side by itself: 100x720 becomes 120x720, which differs from what
        // was given, so it is refused.
        if (size == glm::clamp(size, kShortestSide, kLongestSide)) return size;
    }
    throw CLI::ValidationError(
        "--size", Format("\"{}\" is not a size like 1280x720, with sides from {} to {}", text, kShortestSide,
                         kLongestSide));
}

std::string ParseWebAddress(const std::string& text) {
    if (text.starts_with("http://") || text.starts_with("https://")) return text;
    throw CLI::ValidationError("--app-list", Format("\"{}\" is not an http or https address", text));
}

std::string ParseScene(const std::string& name, const Catalog& catalog) {
    if (catalog.FindScene(name)) return name;
    std::string names;
    for (const SceneRecipe& scene : catalog.scenes) names += (names.empty() ? "" : ", ") + scene.name;
    throw CLI::ValidationError("--scene", Format("there is no scene \"{}\"; the scenes are {}", name, names));
}

void AddSharedOptions(CLI::App& parser, const Catalog& catalog, Options& options) {
    // The callbacks run during parsing, after this function has returned, so they may refer to
    // `options` and `catalog`, which the caller holds, but not to locals declared here.
    const auto add = [&](const char* name, const char* form, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return parser.add_option_function<std::string>(name, take, help)->type_name(form);
    };
    add("--data-dir", "DIR", "Keep the saved game in this folder",
        [&](auto& text) { options.dataFolder = text; });
    add("--seed", "N", "Seed the game's chance", [&](auto& text) { options.seed = ParseSeed(text); });
    add("--size", "WxH", "The picture's size in pixels (1280x720)",
        [&](auto& text) { options.size = ParseSize(text); });
    CLI::Option* scene = add("--scene", "NAME", "Open this scene instead of the title",
                             [&](auto& text) { options.scene = ParseScene(text, catalog); });
    // Without --scene, `needs` makes --mode a mistake.
    add("--mode", "MODE", "Open it for cleaning, shopping or restocking",
        [&](auto& text) { options.mode = text; })
        ->check(CLI::IsMember({"QingJie", "GouWu", "BuHuo"}))
        ->needs(scene);
    add("--adverts", "KIND", "Whether to show placeholders where adverts would be (off)", [&](auto& text) {
        options.placeholderAdverts = text == "placeholder";
    })->check(CLI::IsMember({"off", "placeholder"}));
    add("--app-list", "URL", "Fetch the list of other games from here",
        [&](auto& text) { options.appListUrl = ParseWebAddress(text); });
    parser.add_flag("--verbose", options.verbose, "Print what the game is doing");
}

void AddOwnOption(CLI::App& parser, const OwnOption& own) {
    CLI::Option* option = nullptr;
    // The variant itself holds pointers, so get_if gives a pointer to a pointer.
    if (bool* const* flag = std::get_if<bool*>(&own.value)) {
        option = parser.add_flag(own.name, **flag, own.help);
    } else if (std::string* const* text = std::get_if<std::string*>(&own.value)) {
        option = parser.add_option(own.name, **text, own.help);
    } else {
        // A callback stores the number, so the optional stays untouched unless the option is
        // given.
        std::optional<double>* number = std::get<std::optional<double>*>(own.value);
        option = parser.add_option_function<double>(
            own.name, [number](double value) { *number = value; }, own.help);
    }
    if (!own.choices.empty()) option->check(CLI::IsMember(own.choices));
    option->required(own.required);
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, const Program& program,
                                const Catalog& catalog, Options& options) {
    CLI::App parser(program.description, program.name);
    parser.set_version_flag("--version", Format("{} {}", program.name, SHOP_VERSION));
    AddSharedOptions(parser, catalog, options);
    for (const OwnOption& own : program.ownOptions) AddOwnOption(parser, own);
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Requests for help or the version are thrown as CLI::Success, itself a ParseError, so
        // they must be caught before the mistakes. `exit` prints the answer and returns 0.
        return parser.exit(request);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << program.name << ": " << mistake.what() << " (see --help)\n";
        return kBadUsage;
    }
}

}  // namespace shop::desktop
