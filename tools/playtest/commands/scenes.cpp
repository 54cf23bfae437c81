/*
 * Plays the known cases scene by scene, either to check that they finish without errors or to time
 * them. Both commands go through PlayCases, which filters the cases, plays each in a run of its
 * own and hands the resulting line to a callback. PlayScenes prints these lines and also wants a
 * case for every scene; Bench gathers timings and prints percentiles.
 */
#include <algorithm>

#include "content/content.h"
#include "playtest/commands/commands.h"
#include "playtest/commands/report.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

constexpr double kLongestCase = 60 * 60;

/// Plays on a saved game of its own, whatever folder was given, so that no case depends on another.
Json PlayCase(Settings settings, const std::string& scene, const Case& start) {
    settings.options.dataFolder.clear();
    settings.options.scene = scene;
    settings.options.mode = start.mode;
    Run run(settings, start);
    Player player(run, start);
    Json line{{"scene", scene}, {"mode", start.mode}, {"label", start.label}, {"finished", true}};
    try {
        player.PlayUntil([&] {
            if (run.Seconds() > kLongestCase) throw Stuck("the case does not end");
            // A case without an end of its own is over once the player has visited a second scene.
            return start.finished ? start.finished(player) : player.Visited().size() > 1;
        });
    } catch (const Stuck& failure) {
        line["finished"] = false;
        line["stuck"] = failure.what();
    }
    line["errors"] = run.errors.size();
    line["game_seconds"] = Rounded(run.Seconds());
    return line;
}

bool WentWell(const Json& line) {
    return line["finished"] == true && line["errors"] == 0;
}

bool PlayCases(const Settings& settings, const std::string& only,
               const std::function<void(const Json&)>& report) {
    const desktop::Options& options = settings.options;
    int played = 0;
    bool allWell = true;
    for (const Play& play : AllPlays()) {
        if (play.scene.empty() || (!options.scene.empty() && options.scene != play.scene)) continue;
        for (const Case& start : play.cases) {
            if (!options.mode.empty() && options.mode != start.mode) continue;
            // An empty `only` is found in any text, so it lets every case through.
            if (Format("{} {} {}", play.scene, start.mode, start.label).find(only) == std::string::npos)
                continue;
            const Json line = PlayCase(settings, play.scene, start);
            report(line);
            // The case has been played by now, so one failure does not keep the later ones from
            // running.
            allWell = allWell && WentWell(line);
            ++played;
        }
    }
    if (played == 0) std::cerr << "playtest: no case matches\n";
    // Playing nothing counts as failure, so a mistyped filter cannot pass for success.
    return allWell && played > 0;
}

bool EverySceneHasACase() {
    bool all = true;
    const Catalog catalog = content::MakeCatalog();
    for (const SceneRecipe& scene : catalog.scenes) {
        const auto playsIt = [&](const Play& play) {
            return play.scene == scene.name && !play.cases.empty();
        };
        if (std::ranges::any_of(AllPlays(), playsIt)) continue;
        // Has the fields of a failed case, so a reader of the output needs no special treatment
        // for it.
        PrintLine({{"scene", scene.name}, {"finished", false}, {"errors", 0}, {"stuck", "it has no case"}});
        all = false;
    }
    return all;
}

// Takes the value at the nearest rank, rounded up: 0.99 of 150 values is 148.5, so the 149th, at
// index 148. Needs a sorted list that is not empty and a share above 0, or the index would wrap
// round.
double Percentile(const std::vector<double>& sorted, double share) {
    return Rounded(
        sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1]);
}

}  // namespace

bool PlayScenes(const Settings& settings, const std::string& only) {
    // Skipped under a filter by label or scene, when leaving scenes out is intended.
    const bool covered = !only.empty() || !settings.options.scene.empty() || EverySceneHasACase();
    // The cases come first in the expression, so they are played even if a scene has none.
    return PlayCases(settings, only, PrintLine) && covered;
}

bool Bench(Settings settings, const std::string& only) {
    Timings timings;
    settings.timings = &timings;
    bool allWell = PlayCases(settings, only, [](const Json& line) {
        // Failures go to the error stream, which leaves standard output to the timing rows.
        if (!WentWell(line)) std::cerr << line << '\n';
    });
    if (only.empty() && !TimePaintStrokes(settings, timings)) allWell = false;
    for (auto& [name, times] : timings) {
        // Percentile relies on this order, and the last value is then the maximum.
        std::ranges::sort(times);
        PrintLine({{"name", name},
                   {"p50_ms", Percentile(times, 0.5)},
                   {"p99_ms", Percentile(times, 0.99)},
                   {"max_ms", Percentile(times, 1)}});
    }
    return allWell;
}

}  // namespace shop::playtest
