/*
 * Builds the canvas that carries the game's side of the adverts: the managers, the line at the
 * banner's edge, the strip for the notch, the wait overlay and the notice that no video is ready.
 * It also enters the template that turns an overlay into a button with a video badge.
 */
#include "content/kit/adverts.h"

#include "content/adverts/card_ad_plugin.h"
#include "content/kit/buttons.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "foundation/sound/sound_controls.h"
#include "services/adverts/banner.h"
#include "services/adverts/my_ad_manager.h"

namespace shop::content {
namespace {

constexpr int kEdgeThickness = 4;

/// Only as wide as the banner, so that the corners of the screen stay the game's.
void AddBannerEdge(Node root) {
    // One thickness more on either side: 640 and twice 4 make 648.
    const float width = CardAdPlugin::kBannerSize.x + 2 * kEdgeThickness;
    // Starts transparent, and its backing without height; `MyADSlitLine` is given the backing and
    // the thickness to work with.
    const Node line = root.Child("BannerEdge").Sized(0, kEdgeThickness).Sorted(order::kWait).Faded(0);
    line.Child("Line").Sized(width, kEdgeThickness).Tinted(palette::kOutline);
    const Ref<MyADSlitLine> edge = line.Add<MyADSlitLine>();
    edge->lineHeight = kEdgeThickness;
    edge->BGImg = line.Child("Backing").Sized(width, 0).Tinted(palette::kOutline);
}

void AddNotchStrip(Node root) {
    const Node strip = root.Child("NotchStrip").Sized(0, 0).Sorted(order::kWait).Faded(0);
    const Node backing = strip.Child("Backing").Sized(Screen::kReferenceSize.x, 0).Tinted(kBlack);
    strip.Add<BangScreenView>()->BGImg = backing;
}

void AddNoVideoNotice(Node root) {
    const Modal notice = AddModal(root, "MissRewardView", {620, 420});
    notice.card.Art("Video", "icons/video").At(-20, 110).Scaled(1.8f);
    notice.card.Art("Clock", "icons/clock").At(50, 80);
    LocalLabel(notice.card, "Words",
               {"No video is ready yet.\nPlease try again soon.", "视频还没准备好，\n请稍后再试。"}, 32)
        .At(0, -8);
    AddWideButton(notice.card, "OkBtn", "tick").At(0, -120);
    notice.root.Sorted(order::kWait).Add<MissRewardView>();
}

}  // namespace

Node AddAdverts() {
    // A manager that exists already means that the canvas does too. The empty node tells the
    // caller that nothing was built.
    if (MyADManager::Instance()) return {};
    const Node root = Node::RootCanvas("Adverts");
    root->SetAsFirstSibling();
    root.Add<MyADBannerManager>();
    root.Add<MyADManager>();
    AddBannerEdge(root);
    AddNotchStrip(root);
    AddWaitOverlay(root);
    AddNoVideoNotice(root);
    return root;
}

void AddRewardLock(Catalog& catalog) {
    catalog.templates["RewardAdBtnPrefab"] = [](Node overlay) {
        const Node badge = overlay.Touchable().Art("Badge", "ui/video_lock");
        // The whole overlay takes the tap, while the badge in its corner serves as the button's
        // face.
        overlay.Add<Button>()->face = badge.Pinned(edge::kTopRight, -26, -26).Scaled(0.62f);
        overlay.Add<MyButtonSound>();
    };
}

}  // namespace shop::content
