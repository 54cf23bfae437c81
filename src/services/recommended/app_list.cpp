/*
 * Fetches the list of recommended apps and turns the JSON reply into an AppList. Request builds
 * the address and starts the transfer. Read takes the reply's text and gives no list if it has too
 * many objects, is malformed or is not marked as a success.
 */
#include "services/recommended/app_list.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/devices.h"
#include "platform/storage/json.h"

namespace shop {
namespace {

constexpr std::string_view kPath = "/port/api/appList";
constexpr std::size_t kMostApps = 60;
/// The time to parse a list grows with the square of its objects: a reply full of "{}" takes seconds.
constexpr int kMostObjects = 5000;
constexpr std::size_t kLongestName = 80;  ///< Bytes.

/// One line, cut between two characters.
std::string FitName(std::string name) {
    // A name of 79 plain letters and a two-byte one would be cut inside that last letter at 80, so
    // the cut steps back to 79.
    std::size_t end = std::min(name.size(), kLongestName);
    while ((name[end] & 0xc0) == 0x80) --end;
    name.resize(end);
    std::ranges::replace_if(
        name, [](unsigned char byte) { return byte < ' '; }, ' ');
    return name;
}

/// Throws where a field is missing or of another type.
std::optional<AppList> Parse(const Json& reply) {
    if (reply.at("status") != "success") return {};
    const Json& data = reply.at("data");
    if (!data.at("apps").is_array()) return {};
    AppList list;
    for (const Json& app : data.at("apps")) {
        if (list.apps.size() == kMostApps) break;
        list.apps.push_back({FitName(app.at("app_name")), app.at("app_image"), app.at("app_link")});
    }
    if (data.contains("num")) {
        // Clamped as a double before the cast, since int cannot hold every number a reply may
        // carry: with 60 apps, 1000 becomes 60 and -1 becomes 0.
        list.num =
            static_cast<int>(std::clamp<double>(data.at("num"), 0, static_cast<double>(list.apps.size())));
    }
    return list;
}

}  // namespace

bool AppList::HasService() {
    return !Devices::Current().appListHost.empty();
}

WebText AppList::Request(Type type) {
    if (!HasService()) return WebText(std::make_unique<EndedTransfer>(HttpReply{}));
    std::string url = Devices::Current().appListHost;
    // The host may be given with a final slash, or with the path already on it.
    if (url.ends_with('/')) url.pop_back();
    if (!url.ends_with(kPath)) url += kPath;
    return HttpPostAndGet::HttpGet(url, Format("type={}", static_cast<int>(type)));
}

std::optional<AppList> AppList::Read(const std::string& reply) {
    std::optional<AppList> list;
    try {
        // Counts braces inside strings too, so it may refuse a list early but never lets more
        // objects through.
        if (std::ranges::count(reply, '{') <= kMostObjects) list = Parse(ParseJson(reply));
    } catch (const Json::exception& failure) {
        Log::Info(failure.what());
    }
    if (!list) Log::Info("获取数据失败");
    return list;
}

}  // namespace shop
