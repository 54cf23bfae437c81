#include "services/store/link_notice.h"

#include "platform/devices.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

/// An opener that has not failed by then has found a browser, which may keep it waiting until it is closed.
constexpr double kPatience = 3;

}  // namespace

void LinkNotice::Open(const std::string& link, const std::string& place) {
    const Ref<LinkNotice> notice = Instance();
    *notice->answer_ = Devices::Current().openLink(link);
    notice->asked_ = place;
    notice->askedAt_ = Time::RealNow();
}

void LinkNotice::Say(const std::string& place) {
    Log::Info("this computer could not open the link");
    if (!view) return;
    linkWords->SetActive(place.empty());
    pageWords->SetActive(!place.empty());
    pagePlace->text = place;
    view->Show(true);
}

void LinkNotice::OnFrame() {
    if (!answer_->valid()) return;
    if (answer_->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (!answer_->get()) Say(asked_);
    } else if (Time::RealNow() - askedAt_ > kPatience) {
        *answer_ = {};
    }
}

}  // namespace shop
