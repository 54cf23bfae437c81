/*
 * Lets another program play the game: it reads a command a line from standard input, obeys it, and
 * answers with a JSON line. Obey picks the command and runs the frames it needs, and Drive adds
 * the scene, time, errors and sounds. Pixels are counted from the top left in both commands and
 * answers, while the game counts y from the bottom, so FromTop stands between the two.
 */
#include <sstream>

#include "platform/platform.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/report.h"
#include "playtest/sight.h"

namespace shop::playtest {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;
constexpr float kFarthestPixel = 1e6f;

/// Reads all of `values` from the rest of a line, which must hold nothing more.
template <class... Values>
bool Read(std::istream& words, Values&... values) {
    std::string extra;
    // The fold stops at the first value that cannot be read. With no values it is true, so
    // Read(words) just checks that the line ends here.
    return (static_cast<bool>(words >> values) && ...) && !(words >> extra);
}

// The same sum converts either way: at a height of 1080, 100 becomes 980 and 980 becomes 100.
float FromTop(float y) {
    return static_cast<float>(Screen::Size().y) - y;
}

Json Describe(Ref<SceneObject> object) {
    Json components = Json::array();
    for (const auto& component : object->ComponentList()) components.push_back(component->Type().name);
    const Rect rect = Sight::ScreenRect(*object);
    Json entry{
        {"path", object->Path()},
        {"components", components},
        {"rect",
         {Rounded(rect.min.x), Rounded(FromTop(rect.max.y)), Rounded(rect.Size().x), Rounded(rect.Size().y)}},
        {"alpha", Rounded(Sight::AlphaOf(object))}};
    if (const Ref<Text> text = object->Get<Text>()) entry["text"] = text->text;
    // True if a press at the centre would land on this object. One whose centre is covered by
    // another counts as untouchable, even if its edges are free.
    entry["touchable"] = Pointer::HandlesPresses(object) && Sight::IsOnScreen(rect.Centre()) &&
                         Pointer::PressTargetAt(rect.Centre()) == object;
    return entry;
}

bool FeedPointer(const std::string& command, std::istream& words) {
    Vec2 pixel;
    // Checked before anything is fed, so a refused line leaves the pointer where it was.
    if (!Read(words, pixel.x, pixel.y) || glm::length(pixel) > kFarthestPixel) return false;
    (command == "down" ? Input::FeedDown : Input::FeedMove)({pixel.x, FromTop(pixel.y)}, 0);
    return true;
}

bool PressKey(Run& run, std::istream& words) {
    static const std::map<std::string, Key> kKeys{
        {"back", Key::Back}, {"w", Key::W}, {"a", Key::A}, {"s", Key::S}, {"d", Key::D}};
    std::string name;
    if (!Read(words, name) || !kKeys.contains(name)) return false;
    Input::FeedKey(kKeys.at(name), true);
    // The frame between press and release lets the game see the key held; the release is seen in
    // the next frame that runs.
    run.Frame();
    Input::FeedKey(kKeys.at(name), false);
    return true;
}

bool Wait(Run& run, std::istream& words) {
    double seconds = 0;
    if (!Read(words, seconds) || seconds < 0 || seconds > kLongestWait) return false;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame. A wait
    // of 0 runs none.
    const double end = run.Seconds() + seconds - Time::kTolerance;
    while (run.Seconds() < end && !App::HasQuit()) run.Frame();
    return true;
}

/// False for a line that is no command.
bool Obey(Run& run, const std::string& line, Json& answer) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "key") return PressKey(run, words);
    if (command == "wait") return Wait(run, words);
    // The file name is the rest of the line, so it may hold spaces. With no name the read fails,
    // and the line ends up refused below.
    if (std::string file; command == "shot" && std::getline(words >> std::ws, file)) {
        Guarded("shot", [&] { SaveScreenshot(file); });
    } else if (command == "tree" && Read(words)) {
        answer["objects"] = Json::array();
        for (const Ref<SceneObject>& object : Sight::ActiveObjects())
            answer["objects"].push_back(Describe(object));
    } else if (command == "up" && Read(words)) {
        Input::FeedUp();
        run.Frame();
    } else if ((command == "down" || command == "move") && FeedPointer(command, words)) {
        run.Frame();
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Drive(const Settings& settings) {
    Run run(settings);
    bool allWell = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        Json extras = Json::object();
        if (!Obey(run, line, extras)) {
            Log::Error(
                Format("\"{}\" is not one of: down X Y, move X Y, up, key back|w|a|s|d, wait SECONDS, "
                       "shot FILE, tree",
                       line));
        }
        // Has to come before the answer, which empties the list of errors so that the next answer
        // starts afresh.
        allWell = allWell && run.errors.empty();
        Json answer{{"scene", Scene::Name()},
                    {"time", Rounded(run.Seconds())},
                    {"errors", std::exchange(run.errors, {})},
                    {"sounds", std::exchange(run.sounds, {})}};
        if (App::HasQuit()) answer["quit"] = true;
        answer.update(extras);
        PrintLine(answer);
    }
    // With no input at all, this still counts errors from starting the run.
    return allWell && run.errors.empty();
}

}  // namespace shop::playtest
