/*
 * Turns a run's options into the start of an `AppSetup` in one pass. The folders come first,
 * because the preferences are built on the data folder.
 */
#include "desktop/setup.h"

#include <random>

#include "desktop/curl_client.h"
#include "desktop/folders.h"
#include "desktop/log_printer.h"
#include "desktop/sqlite_prefs.h"
#include "desktop/system.h"

namespace shop::desktop {

AppSetup MakeSetup(const Options& options, Catalog catalog) {
    AppSetup setup;
    Devices& devices = setup.devices;
    // A run that is given a folder leaves nothing outside it.
    const bool ownFolder = !options.dataFolder.empty();
    devices.assetFolder = AssetFolder();
    // Absolute, so that a later change of working directory does not move it: "run1" given in /tmp
    // stays /tmp/run1, with its cache in /tmp/run1/cache.
    devices.dataFolder = ownFolder ? std::filesystem::absolute(options.dataFolder) : DefaultDataFolder();
    devices.cacheFolder = ownFolder ? devices.dataFolder / "cache" : DefaultCacheFolder();
    devices.prefs = std::make_shared<SqlitePrefs>(devices.dataFolder);
    devices.http = MakeCurlClient();
    devices.appListHost = options.appListUrl;
    devices.systemLanguage = SystemLanguage();
    setup.catalog = std::move(catalog);
    setup.log = LogPrinter(options.verbose);
    // A given seed of 0 is kept, since the test is for presence.
    setup.seed = options.seed ? *options.seed : std::random_device()();
    setup.screenSize = options.size;
    return setup;
}

}  // namespace shop::desktop
