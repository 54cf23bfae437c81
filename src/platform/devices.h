#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/audio/speaker.h"
#include "platform/draw/graphics_device.h"
#include "platform/storage/prefs_store.h"

namespace shop {

class HttpClient;
class Microphones;
class NativeAdPlugin;

/// All that the game knows of the machine it runs on.
struct Devices {
    /// The running app's.
    static Devices& Current();

    std::shared_ptr<GraphicsDevice> graphics;
    std::shared_ptr<Speaker> speaker;
    std::shared_ptr<Microphones> microphones;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<PrefsStore> prefs;
    std::shared_ptr<NativeAdPlugin> adPlugin;  ///< May be null.
    /// Opens a link in the user's browser or store. The answer, which can take a moment, is whether this
    /// computer could.
    std::function<std::future<bool>(const std::string&)> openLink;

    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;
    /// Where the list of recommended games is, such as "https://example.org". Empty for nowhere.
    std::string appListHost;
    /// By its English name: "English", "Chinese", "French" and so on.
    std::string systemLanguage = "English";
};

}  // namespace shop
