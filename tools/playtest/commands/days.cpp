#include "playtest/commands/commands.h"
#include "playtest/commands/report.h"
#include "playtest/monkey.h"
#include "playtest/stopwatch.h"

namespace shop::playtest {
namespace {

/// A player who only goes round in circles still changes scene, which counts as progress.
constexpr double kLongestDay = 2 * 60 * 60;

void FinishDay(Player& player, const Run& run) {
    const int day = player.tally.days;
    const double end = run.Seconds() + kLongestDay;
    player.PlayUntil([&] {
        if (run.Seconds() > end) throw Stuck("the day does not end");
        return player.tally.days > day;
    });
}

bool PlayAndReport(const Settings& settings, const std::function<void(Player&, const Run&)>& play) {
    const Stopwatch stopwatch;
    Run run(settings);
    Player player(run);
    std::string stuck;
    try {
        play(player, run);
    } catch (const Stuck& failure) {
        stuck = failure.what();
    }
    const Tally& tally = player.tally;
    Json line{{"days", tally.days},
              {"customers", tally.customers},
              {"cleaning", tally.cleaning.size()},
              {"cleaning_tasks", tally.cleaning},
              {"gold", tally.gold},
              {"errors", run.errors.size()},
              {"game_seconds", Rounded(run.Seconds())},
              {"wall_seconds", Rounded(stopwatch.Seconds())}};
    if (!stuck.empty()) line["stuck"] = stuck;
    PrintLine(line);
    return stuck.empty() && run.errors.empty();
}

}  // namespace

bool PlayDays(const Settings& settings, int days) {
    return PlayAndReport(settings, [days](Player& player, const Run& run) {
        while (player.tally.days < days) FinishDay(player, run);
    });
}

bool PlayMonkey(const Settings& settings, double minutes) {
    return PlayAndReport(settings, [minutes](Player& player, const Run& run) {
        while (run.Seconds() < minutes * 60) MakeWildMove(player);
        FinishDay(player, run);
    });
}

}  // namespace shop::playtest
