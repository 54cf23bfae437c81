/*
 * Runs one recommended game's slot: the name and link are set at once, while the icon goes through
 * a download and then a background decode, each polled once a frame. Refilling or emptying the
 * slot drops whatever of the two is still under way.
 */
#include "services/recommended/game_slot.h"

#include "platform/ads/native_ad_plugin.h"
#include "platform/devices.h"

namespace shop {
namespace {

constexpr float kIconSeconds = 20;
constexpr std::size_t kMostIconBytes = std::size_t{1024} * 1024;
constexpr int kLongestIconSide = 512;

}  // namespace

void RecommendedGameDisplayItem::OnStart() {
    Object()->Get<Button>()->onClick.Add({this, &RecommendedGameDisplayItem::Click});
}

void RecommendedGameDisplayItem::Click() {
    if (!link.empty()) NativeAdPlugin::Current().ShowNewGame(link);
}

void RecommendedGameDisplayItem::ChangeData(const std::string& appName, const std::string& link) {
    txt->text = appName;
    this->link = link;
}

void RecommendedGameDisplayItem::Fill(const ListedApp& app) {
    ChangeData(app.name, app.link);
    // The blank goes up first, so the previous game's icon never stands beside the new name.
    ChangeData(blank_);
    *decoding_ = {};
    *icon_ = Devices::Current().http->Begin(
        {.url = app.image, .seconds = kIconSeconds, .mostBytes = kMostIconBytes});
}

void RecommendedGameDisplayItem::Empty() {
    ChangeData("", "");
    ChangeData(blank_);
    icon_->reset();
    *decoding_ = {};
}

void RecommendedGameDisplayItem::OnFrame() {
    // A zero wait only asks whether decoding has ended. `get` leaves the future invalid, so a
    // bitmap is applied once.
    if (decoding_->valid() && decoding_->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (auto bitmap = decoding_->get()) ChangeData(Picture::FromBitmap(std::move(*bitmap)));
    }
    std::optional<HttpReply> reply = *icon_ ? (*icon_)->Poll() : std::nullopt;
    if (!reply) return;
    // Dropped before the status is checked, so a failed download is not polled again and the blank
    // stays.
    icon_->reset();
    if (!reply->IsSuccess()) return;
    *decoding_ = Devices::Current().graphics->DecodeInBackground(std::move(reply->body), kLongestIconSide);
}

}  // namespace shop
