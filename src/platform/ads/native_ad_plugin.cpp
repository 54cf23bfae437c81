/*
 * Carries the plug-in's answers back to the game. Each report becomes a call by name on the object
 * given to Connect, with any number sent as text, so 90 pixels arrive as "90".
 */
#include "platform/ads/native_ad_plugin.h"

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/devices.h"
#include "platform/scene/scene_object.h"

namespace shop {

NativeAdPlugin& NativeAdPlugin::Current() {
    const auto& device = Devices::Current().adPlugin;
    // Without a device plug-in, the run's own default instance answers, so callers always get an
    // object.
    return device ? *device : RunState<NativeAdPlugin>();
}

void NativeAdPlugin::Connect(Ref<SceneObject> receiver) {
    receiver_ = receiver;
    // Runs after the receiver is stored, so a report made from inside it is delivered.
    OnConnected();
}

void NativeAdPlugin::ReportBannerHeight(int pixels) const {
    Report("getBannerHeight", std::to_string(pixels));
}

void NativeAdPlugin::ReportRewardSuccess() const {
    Report("RewardSuccess");
}

void NativeAdPlugin::ReportRewardFinish() const {
    Report("RewardFinish");
}

void NativeAdPlugin::ReportRewardClose() const {
    Report("RewardClose");
}

void NativeAdPlugin::Report(const char* callback, std::string argument) const {
    if (!receiver_) return;
    Guarded(callback, [&] { receiver_->Send({.name = callback, .text = std::move(argument)}); });
}

}  // namespace shop
