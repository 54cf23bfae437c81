/*
 * Plays whole days, either in good order or after a spell of wild input, and prints one JSON line
 * of totals. Both commands hand their way of playing to PlayAndReport, which sets up the run and
 * the player and turns a Stuck exception into a field of the line.
 */
#include "playtest/commands/commands.h"
#include "playtest/commands/report.h"
#include "playtest/monkey.h"
#include "playtest/stopwatch.h"

namespace shop::playtest {
namespace {

/// A player who only goes round in circles still changes scene, which counts as progress.
constexpr double kLongestDay = 2 * 60 * 60;

// Ends when the count of days goes up by one from where it stood at the call. The limit is counted
// from the call too, so earlier days do not use it up.
void FinishDay(Player& player) {
    const int day = player.tally.days;
    const double end = player.Seconds() + kLongestDay;
    player.PlayUntil([&] {
        if (player.Seconds() > end) throw Stuck("the day does not end");
        return player.tally.days > day;
    });
}

/// `play` may put more into the line.
bool PlayAndReport(const Settings& settings, const Case& start,
                   const std::function<void(Player&, Json&)>& play) {
    const Stopwatch stopwatch(Stopwatch::Counts::Wall);
    Run run(settings, start);
    Player player(run);
    // Declared outside the try block, so what `play` wrote before getting stuck still reaches the
    // line.
    Json more = Json::object();
    try {
        play(player, more);
    } catch (const Stuck& failure) {
        more["stuck"] = failure.what();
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
    line.update(more);
    PrintLine(line);
    return !line.contains("stuck") && run.errors.empty();
}

}  // namespace

bool PlayDays(const Settings& settings, int days) {
    return PlayAndReport(settings, {}, [days](Player& player, Json&) {
        while (player.tally.days < days) FinishDay(player);
    });
}

bool PlayMonkey(const Settings& settings, double minutes) {
    const desktop::Options& options = settings.options;
    // Without a data folder the game starts from a save picked by the seed, or by 0 if none is
    // given.
    const Case start = options.dataFolder.empty() ? SomeSavedGame(options.seed.value_or(0)) : Case{};
    return PlayAndReport(settings, start, [minutes](Player& player, Json& line) {
        TimeSpent spent;
        GoWild(player, minutes * 60, spent);
        for (const auto& [place, seconds] : spent) line["wild_seconds"][place] = std::lround(seconds);
        // A day must still be able to end after the wild spell; if it cannot, the line says so.
        FinishDay(player);
    });
}

}  // namespace shop::playtest
