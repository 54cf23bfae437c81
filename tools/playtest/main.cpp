/*
 * Reads the command line into a Request and Settings, refuses an amount or frame rate that does
 * not suit, and calls the function for the chosen command. Success is the exit status only when
 * that function returns true. Bad usage has a status of its own, and a standard exception that
 * gets as far as main is printed and counts as failure.
 */
#include <cmath>
#include <iostream>

#include "content/content.h"
#include "playtest/commands/commands.h"
#include "playtest/silent_service.h"

namespace shop::playtest {
namespace {

// Also keeps the amount well within an int, to which CarryOut casts it for days and memory.
constexpr double kLargestAmount = 1e6;

constexpr const char* kDescription = R"(Plays Shop Day without a window, and prints JSON lines.

  days N          Play N whole days from the title
  scenes          Play every scene in every mode to its end
  monkey MINUTES  Tap, drag and press keys at random, then finish a day
  bench           Time frames, loads and paint strokes
  memory N        Play N days with every picture rasterised, and print each day's memory
  drive           Obey standard input: down X Y, move X Y, up, key back|w|a|s|d, wait SECONDS, shot FILE, tree
)";

struct Request {
    std::string command;
    // Optional, so that a missing number can be told from 0, which is a valid amount.
    std::optional<double> amount;
    std::optional<double> frameRate;
    std::string only;
    std::string language;
    std::string shots;
    bool silentService = false;
};

/// Null when the amount suits the command.
const char* MistakeIn(const Request& request) {
    // Put as a negated range so that NaN, which fails every comparison, is refused too. Both ends
    // are allowed.
    if (request.frameRate && !(*request.frameRate >= 10 && *request.frameRate <= 1000))
        return "needs an --fps from 10 to 1000";
    // A missing amount becomes -1, which is out of range, so the commands that need one refuse it
    // without a check of their own.
    const double amount = request.amount.value_or(-1);
    const bool inRange = amount >= 0 && amount <= kLargestAmount;
    // 2.5 differs from its floor, 2, and is refused here, while monkey accepts it as minutes.
    if (request.command == "days" || request.command == "memory")
        return inRange && amount == std::floor(amount) ? nullptr : "needs a whole number of days";
    if (request.command == "monkey") return inRange ? nullptr : "needs a number of minutes";
    return request.amount ? "takes no number" : nullptr;
}

bool CarryOut(const Request& request, const Settings& settings) {
    const double amount = request.amount.value_or(0);
    if (request.command == "days") return PlayDays(settings, static_cast<int>(amount));
    if (request.command == "monkey") return PlayMonkey(settings, amount);
    if (request.command == "scenes") return PlayScenes(settings, request.only);
    if (request.command == "bench") return Bench(settings, request.only);
    if (request.command == "memory") return MeasureMemory(settings, static_cast<int>(amount));
    // The option table lists drive as the only command left by now.
    return Drive(settings);
}

int Main(int argc, char** argv) {
    Request request;
    Settings settings;
    // The table holds pointers into request and settings, which parsing fills in, so both must be
    // declared before it.
    const desktop::Program program{
        "playtest",
        kDescription,
        {{"command",
          "What to do",
          &request.command,
          {"days", "scenes", "monkey", "bench", "memory", "drive"},
          true},
         {"amount", "Days or minutes", &request.amount},
         {"--only", "Play only the cases whose \"scene mode label\" contains this", &request.only},
         {"--language", "Stand in for the system's language", &request.language, {"en", "zh"}},
         {"--fps", "Frames a second, instead of 60", &request.frameRate},
         {"--disturb", "Resize the window or take its focus during some drags", &settings.disturb},
         {"--check-drawing", "Draw each frame as the window does, and compare it with a full redraw",
          &settings.checksDrawing},
         {"--shots", "Save a PNG of each stage in this folder", &request.shots},
         {"--silent-service", "Offer other games from a service on this machine that never answers",
          &request.silentService}}};
    // A status means that the run ends here, with that as its exit code.
    if (const auto status = ParseOptions(argc, argv, program, content::MakeCatalog(), settings.options)) {
        return *status;
    }
    if (const char* mistake = MistakeIn(request)) {
        std::cerr << "playtest: " << request.command << ' ' << mistake << " (see --help)\n";
        return desktop::kBadUsage;
    }
    if (request.frameRate) settings.frameRate = *request.frameRate;
    // Declared outside the condition so that the service lives until CarryOut has returned; the
    // settings get only its address.
    std::optional<SilentService> silence;
    if (request.silentService) settings.options.appListUrl = silence.emplace().Address();
    // The settings keep a plain pointer to this, so it must outlive CarryOut. Without a folder the
    // pointer is left as it was, and no album is used.
    Album album(request.shots);
    if (!request.shots.empty()) settings.album = &album;
    if (!request.language.empty()) settings.language = request.language == "zh" ? "Chinese" : "English";
    return CarryOut(request, settings) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace shop::playtest

int main(int argc, char** argv) {
    try {
        return shop::playtest::Main(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
