/*
 * Builds screws that are turned by rubbing, and the pack of four screws with the screwdriver that
 * works on them. One flag, tightens, chooses between driving in and taking out, and is passed down
 * to the screw type and the hint's hand. The dressing step also serves screws of other kinds, as
 * it needs just the common screw type.
 */
#include "content/scenes/repairs/screws.h"

#include "content/kit/draggable.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "interaction/drag/drag_guides.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

constexpr float kRubSeconds = 1.2f;
constexpr Vec2 kRubArea{300};
/// At work its handle is at the lower left, clear of the hint's hand.
constexpr float kScrewdriverTilt = -50;

/// A screwdriver whose tip is at the origin of `parent`.
Node AddWorkingScrewdriver(Node parent) {
    return parent.Art("Picture", "props/screwdriver").Pivot(0.5f, 0.96f).Turned(kScrewdriverTilt);
}

// A tightened screw must remain when it is done, while a loosened one is there at the start and
// can be hidden as a pop-up. The common part below works on either through the base type.
Ref<ScrewdriverScrewAnim> AddScrew(Node pack, Vec2 at, bool tightens) {
    const Node node = pack.Child("Screw").At(at);
    Ref<ScrewdriverScrewAnim> screw;
    if (tightens) {
        const Ref<Lv2ShuGuiLuoSiAnim2> staying = node.Add<Lv2ShuGuiLuoSiAnim2>();
        staying->HideWhenFinish = false;
        screw = staying;
    } else {
        screw = node.Add<Lv2ShuGuiLuoSiAnim>();
        MakePopUp(node)->HideAtStart = false;
    }
    screw->slot = node.Child("Slot");
    const Node twisting = node.Child("Twisting");
    AddWorkingScrewdriver(twisting);
    // The second picture is mirrored and 7 degrees further on, at -43 instead of -50, so that
    // switching between the two looks like a twist.
    AddWorkingScrewdriver(twisting).Mirrored().Turned(kScrewdriverTilt + 7);
    screw->luoSiDao = twisting;
    screw->luoSiDaoAnim = twisting.Add<UIFrameAnim>();
    screw->luoSiDaoAnim->autoStart = false;
    // Called after both pictures have been added, since they are the frames.
    screw->luoSiDaoAnim->EditorInit();
    DressScrew(screw, "props/screw", tightens);
    return screw;
}

}  // namespace

void DressScrew(Ref<ScrewAnim> screw, std::string_view picture, bool tightens) {
    const Node node = screw->Object();
    screw->luoSiFuShi = node.Art("FromAbove", picture);
    screw->luoSiCeShi = node.Art("FromTheSide", Format("{}_side", picture)).At(0, 26);
    // Both calls move a picture to the very front of the child list, so the side view ends up
    // first and the top view second. Slots and tools made earlier by the caller are thus still
    // drawn over them.
    screw->luoSiFuShi->SetAsFirstSibling();
    screw->luoSiCeShi->SetAsFirstSibling();

    // Sorted to the top so that the rubbing reaches the patch and not what lies over the screw.
    const Node patch = node.Child("Turn").Sized(kRubArea).Touchable().Sorted(MyUGUI::kTopOrder);
    AddCirclingHand(patch, tightens);
    screw->rotatingTouchControl = patch.Add<RotatingTouchControl>();
    screw->rotatingTouchControl->durationTime = kRubSeconds;
}

ScrewPack AddScrewPack(Node parent, std::string name, Vec2 size, Vec2 screwdriverAt, bool tightens) {
    const Node pack = parent.Child(std::move(name)).Sized(size);
    const Ref<LuoSiDaoTotalCtrl> control = pack.Add<LuoSiDaoTotalCtrl>();
    // The middle of the pack is its origin, so a size of 400 by 200 puts the screws at 200 and 100
    // from it, clockwise from the top left.
    const Vec2 corner = size / 2.0f;
    control->anim1 = AddScrew(pack, {-corner.x, corner.y}, tightens);
    control->anim2 = AddScrew(pack, corner, tightens);
    control->anim3 = AddScrew(pack, {corner.x, -corner.y}, tightens);
    control->anim4 = AddScrew(pack, -corner, tightens);

    // The pack's own screwdriver, apart from the one the child drags. It starts transparent and
    // inactive, and is handed to the control.
    const Node visitor = pack.Child("Visitor").Faded(0).Inactive();
    AddWorkingScrewdriver(visitor);
    visitor.Add<DragItem>();
    control->go = visitor;

    // An outer node that stays in place while the tool inside it is dragged, so it can serve as
    // the position to return to.
    const Node rest = parent.Child("Screwdriver").At(screwdriverAt);
    const Node tool = rest.Child("Screwdriver").Sized(150, 250);
    tool.Art("Picture", "props/screwdriver").Scaled(1.15f).Turned(14);
    const Ref<DragItem> screwdriver = MakeDraggable(tool, {pack});
    MakePopUp(tool);
    tool.Add<DragItemLineGuide>();
    control->targetDefPos = rest;
    return {control, screwdriver};
}

void AddToolbox(Node parent, Vec2 at) {
    parent.Art("Toolbox", "repairs/toolbox_back").At(at).Art("Front", "repairs/toolbox_front");
}

}  // namespace shop::content
