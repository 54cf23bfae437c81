/*
 * Lays out the screen around the advert banner and the notch. A show or hide event sets the flag
 * in MyADBannerManager, and kUpdateHeight then makes the separator line and the panels place
 * themselves anew from the manager's state. The show or hide event must therefore be sent first,
 * or the layouts would read the old flag. The manager must exist before a line or a panel lays
 * itself out.
 */
#include "services/adverts/banner.h"

#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "services/adverts/my_ad_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kBannerDelay = 0.1f;
constexpr int kSeparatorHeight = 15;
constexpr int kNotchDepth = 64;

bool HasNotch() {
    // Judges by shape alone: 2400 by 1080 gives 2.22 and counts, while 1920 by 1080 gives 1.78 and
    // does not.
    const float ratio = static_cast<float>(Screen::Size().x) / static_cast<float>(Screen::Size().y);
    return ratio > 2 || ratio < 0.5f;
}

bool IsPortrait() {
    return Screen::Size().x < Screen::Size().y;
}

void AnchorAlong(Ref<SceneObject> object, UIPosition edge) {
    const float y = edge == UIPosition::Top ? 1 : 0;
    object->rect.anchorMin = {0, y};
    object->rect.anchorMax = {1, y};
}

/// Puts `line` on the inner side of a strip along an edge, and fills the strip with `backing`.
void LayOutStrip(Ref<SceneObject> line, int lineHeight, Ref<SceneObject> backing, UIPosition edge,
                 int depth) {
    MyUGUI::FadeImmediate(line, depth != 0);
    AnchorAlong(line, edge);
    backing->rect.sizeOffset.y = depth;
    const int halfDepth = depth / 2;
    if (edge == UIPosition::Bottom) {
        // With a line of 15 and a depth of 90, the line goes to 90 + 7 = 97, as whole-number
        // division drops the half, and the backing to -52.5. At the top the signs are turned.
        line->SetAnchoredPosition({0, depth + lineHeight / 2});
        backing->SetAnchoredPosition({0, -0.5f * (depth + lineHeight)});
    } else {
        line->SetAnchoredPosition({0, -lineHeight / 2 - depth});
        backing->SetAnchoredPosition({0, 0.5f * lineHeight + halfDepth});
    }
}

}  // namespace

void MyADEvent::Trigger(const std::string& EventName) {
    e().EventName = EventName;
    // A copy, in case a listener triggers another.
    EventBus<MyADEvent>::Send(MyADEvent(e()));
}

int MyADBannerManager::GetBannerWithOtherHeight() const {
    // A height of 60 takes 75. The separator counted here is the constant, not the lineHeight of a
    // MyADSlitLine, so the two have to be kept equal.
    return GetBannerHeight() != 0 ? BannerHeight + kSeparatorHeight : 0;
}

void MyADBannerManager::SetBannerHeight(int value) {
    if (value == 0 && BannerHeight > 0) return;
    BannerHeight = value;
    MyADEvent::UpdateHeight();
}

void MyADBannerManager::Show() {
    if (const Ref<MyADManager> bridge = MyADManager::Instance()) bridge->ShowBanner();
}

void MyADBannerManager::OnEvent(const MyADEvent& event) {
    if (event.EventName == MyADEvent::kShowBanner) ShowBanner();
    if (event.EventName == MyADEvent::kHideBanner) HideBanner();
}

void MyADBannerManager::OnStart() {
    Object()->KeepAcrossScenes();
    CallLater(kBannerDelay, &MyADBannerManager::Show);
}

void MyADSlitLine::OnEvent(const MyADEvent& event) {
    if (event.EventName == MyADEvent::kUpdateHeight) LayOut();
    if (event.EventName == MyADEvent::kShowBanner) MyUGUI::FadeImmediate(Object(), 1);
    if (event.EventName == MyADEvent::kHideBanner) MyUGUI::FadeImmediate(Object(), 0);
    Log::Info(" Receive message: " + event.EventName);
}

void MyADSlitLine::OnStart() {
    Object()->KeepAcrossScenes();
    LayOut();
}

void MyADSlitLine::LayOut() {
    const Ref<MyADBannerManager> banner = MyADBannerManager::Instance();
    LayOutStrip(Object(), lineHeight, BGImg, banner->BannerPos, banner->GetBannerHeight());
}

// Does along x what LayOutStrip does along y at the top edge: with a lineHeight of 0 and a depth
// of 64, the strip goes to -64 and its backing to 32.
void BangScreenView::UpdateWidth() {
    const int depth = HasNotch() && !IsPortrait() ? kNotchDepth : 0;
    MyUGUI::FadeImmediate(Object(), depth != 0);
    Object()->SetAnchoredPosition({-lineHeight / 2 - depth, 0});
    BGImg->rect.sizeOffset.x = depth;
    const int halfDepth = depth / 2;
    BGImg->SetAnchoredPosition({0.5f * lineHeight + halfDepth, 0});
}

void BangScreenView::OnEvent(const MyADEvent& event) {
    if (isVertical && event.EventName == MyADEvent::kUpdateHeight) LayOut();
}

void BangScreenView::OnStart() {
    Object()->KeepAcrossScenes();
    if (isVertical) {
        LayOut();
    } else {
        MyUGUI::FadeImmediate(Object(), HasNotch());
    }
}

void BangScreenView::LayOut() {
    LayOutStrip(Object(), lineHeight, BGImg, UIPosition::Top, HasNotch() && IsPortrait() ? kNotchDepth : 0);
}

void ViewDisplayWithADBanner::OnEvent(const MyADEvent& event) {
    if (event.EventName == MyADEvent::kUpdateHeight) LayOut();
}

void ViewDisplayWithADBanner::OnCreate() {
    // Must be read before the first LayOut, which overwrites both.
    sizeOld = Object()->rect.sizeOffset;
    anPosOld = Object()->AnchoredPosition();
}

void ViewDisplayWithADBanner::LayOut() {
    const Ref<MyADBannerManager> banner = MyADBannerManager::Instance();
    const int taken = banner->GetBannerWithOtherHeight();
    // Starts from the saved values each time, so repeated events do not shrink the panel further.
    // With 75 taken at the bottom, the height loses 75 and the position rises by 37.
    Vec2 size = sizeOld - Vec2(0, taken);
    Vec2 position = anPosOld + Vec2(0, banner->BannerPos == UIPosition::Bottom ? taken / 2 : -taken / 2);
    if (HasNotch() && IsPortrait()) {
        // Moves down by half of what the height loses, so that a panel with a centred pivot keeps
        // its lower edge.
        position.y -= kNotchDepth / 2.0f;
        size.y -= kNotchDepth;
    } else if (HasNotch()) {
        // On both sides, so that the panel stays in the middle.
        size.x -= 2 * kNotchDepth;
    }
    Object()->rect.sizeOffset = size;
    Object()->SetAnchoredPosition(position);
}

}  // namespace shop
