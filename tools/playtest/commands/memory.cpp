/*
 * Plays days one after another and prints, for each, the most memory the process held and the
 * scene it was in then.
 */
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "playtest/commands/commands.h"
#include "playtest/commands/report.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

double ResidentMebibytes() {
    double pages = 0;
    double resident = 0;
    // The first two numbers are the total and resident sizes in pages: 25600 resident pages of
    // 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return Rounded(resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024));
}

}  // namespace

bool MeasureMemory(Settings settings, int days) {
    settings.rasterises = true;
    Run run(settings);
    Player player(run);
    for (int day = 1; day <= days; ++day) {
        double most = 0;
        std::string scene;
        // The end condition doubles as the sampler, so a peak between two checks goes unseen.
        player.PlayUntil([&] {
            if (const double now = ResidentMebibytes(); now > most) {
                most = now;
                scene = Scene::Name();
            }
            return player.tally.days >= day;
        });
        PrintLine({{"day", day}, {"most_resident_mib", most}, {"scene", scene}});
    }
    return run.errors.empty();
}

}  // namespace shop::playtest
