/*
 * Builds screenshot mode and the cards around it: viewfinder, shutter, preview, notices of success
 * and failure, zoom controls and the share sheet. The shutter asks the manager for a preview,
 * whose share button leads back to the manager. The camera's export events bring up either the
 * saved notice or the note for grown-ups. AddPhotoMode has to run before AddPhotoZoom, which looks
 * up nodes by the names given there. Objects elsewhere in a scene can follow the mode, appearing
 * or vanishing with it.
 */
#include "content/kit/photo_mode.h"

#include "content/kit/buttons.h"
#include "content/kit/grown_ups_note.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "platform/devices.h"
#include "platform/photo/share_sheet.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/view_display.h"
#include "ui/victory/victory_view.h"

namespace shop::content {
namespace {

constexpr float kSavedNoticeTime = 1.8f;
constexpr float kZoomStep = 0.25f;

// One flag sets both the start and the direction: what appears with the mode starts hidden, and
// what vanishes for it starts in view.
Node FollowPhotoMode(Node node, bool shownWithIt) {
    const Ref<ViewItemDisplay> display = MakePopUp(node, DisplayAnimType::FadeFast);
    display->HideAtStart = shownWithIt;
    display->SoundDelayTime = -1;
    const Ref<DisplayWithSS> follower = node.Add<DisplayWithSS>();
    follower->IsActive = true;
    follower->IsSameDisplay = shownWithIt;
    return node;
}

/// Shows which button comes next, with no hand to get in the way of the picture.
void Beckon(Node button, float scale) {
    // The pulse is given absolute scales, so `scale` should match the size the button is meant to
    // rest at. For 1.25 it runs from 1.25 to 1.475.
    const Ref<UIScaleAnim> pulse = button.Add<UIScaleAnim>();
    pulse->scaleMin = Vec3{scale};
    pulse->scaleMax = Vec3{scale * 1.18f};
}

void AddViewfinder(Node parent) {
    const Node frame = parent.Layer("Viewfinder").Touchable();
    // One picture serves for four corners: it is used as it is at the top left and turned for the
    // others. The offsets bring each one 70 units in from its edges.
    frame.Art("Corner", "photo/corner").Pinned(edge::kTopLeft, 70, -70);
    frame.Art("Corner", "photo/corner").Pinned(edge::kTopRight, -70, -70).Turned(-90);
    frame.Art("Corner", "photo/corner").Pinned(edge::kBottomRight, -70, 70).Turned(180);
    frame.Art("Corner", "photo/corner").Pinned(edge::kBottomLeft, 70, 70).Turned(90);
}

/// A white mount for a photo of any shape.
Ref<Image> AddMount(Node parent, Vec2 size) {
    const Node mount = parent.Panel("Mount", "ui/card", size);
    // The margin leaves a white border of 24 units, so a 740 by 438 mount has 692 by 390 for the
    // photo. A photo of another shape keeps its proportions within that.
    const Ref<Image> photo = mount.Layer("Photo").Stretched(Vec2{24}).Add<Image>();
    photo->keepAspect = true;
    return photo;
}

Ref<MyValidationCanvas> AddPreview(Node canvas, Ref<ScreenShotManager> mode) {
    const Modal modal = AddModal(canvas, "PhotoPreview", {810, 550});
    // Raised to make room for the buttons, which straddle the card's lower edge: they sit 270
    // below its middle, and the card is 275 deep from there.
    modal.card.At(0, 45);
    const Ref<MyValidationCanvas> preview = modal.root.Add<MyValidationCanvas>();
    preview->m_Canvas = modal.root.Get<Canvas>();
    preview->m_Texture = AddMount(modal.card, {740, 438});
    // The photo's parent is the mount, so the tilt turns the white border and the picture as one.
    preview->m_ImageContainer = Node(preview->m_Texture->Object()->Parent()).At(0, 22).Turned(1.2f);

    const auto button = [&](std::string name, std::string_view icon, ButtonColor color, float x) {
        return AddRoundButton(modal.card, std::move(name), icon, color)
            .At(x, -270)
            .Scaled(1.25f)
            .Get<Button>();
    };
    preview->cancelBtn = button("DiscardBtn", "trash", ButtonColor::Tomato, -200);
    preview->saveBtn = button("SaveBtn", "save", ButtonColor::Green, 0);
    preview->shareBtn = button("ShareBtn", "share", ButtonColor::Sky, 200);
    // Uses the same 1.25 as the button's own scale above, so the pulse never makes it smaller than
    // its neighbours.
    Beckon(preview->saveBtn->Object(), 1.25f);
    preview->shareBtn->onClick.Bind({mode, &ScreenShotManager::ShareImg});
    return preview;
}

void AddSavedNotice(Node canvas, Ref<PhotoCamera> camera) {
    const Node notice = canvas.Panel("SavedNotice", "ui/card", {340, 116}).Pinned(edge::kTop, 0, -84);
    // Sorted at 130 so that it shows over the preview, which is a modal at 120.
    notice.Sorted(order::kWait).Art("Tick", "ui/tick").At(-104, 3);
    LocalLabel(notice, "Words", {"Saved!", "已保存"}, 44).At(44, 3);
    const Ref<ViewItemDisplay> display = MakePopUp(notice);
    display->SoundName = "good";
    camera->onExported.Bind(
        {display, [display] {
             display->Show(true);
             display->CallLater(kSavedNoticeTime, {display, [display] { display->Hide(true); }});
         }});
}

/// A child cannot tell why a photo is missing, so a grown-up is told where photos go.
void AddUnsavedNote(Node canvas, Ref<PhotoCamera> camera) {
    const Modal note = AddGrownUpsNote(canvas, "UnsavedNote");
    AddNoteWords(note.card,
                 {"This photo could not be saved. Photos go into this folder, which may be full or locked:",
                  "这张照片没能保存。照片存放在这个文件夹里，它可能已满或无法写入："},
                 62);
    // Shows the full path of the folder on this device, so that a grown-up can find it.
    AddNotePlace(note.card, -36)->text = (Devices::Current().dataFolder / "photos").string();
    const Ref<ViewItemDisplay> display = note.display;
    camera->onExportFailed.Bind({display, [display] { display->Show(true); }});
}

// Starts out empty. The share sheet holds the returned text and can put its words there.
Ref<Text> AddParagraph(Node card, std::string name, int fontSize, Vec2 at, Vec2 size) {
    const Ref<Text> text = card.Label(std::move(name), "", fontSize).At(at).Sized(size).Get<Text>();
    text->wrap = true;
    return text;
}

void DescribeShareSheet(Node root) {
    root.Add<Canvas>();
    const Modal modal = AddModal(root, "Share", {960, 540});
    // The preview is itself a modal, so this card must be sorted above that order to be seen over
    // it.
    modal.root.Sorted(order::kWait);
    AddCloseButton(modal);
    modal.card.Art("Icon", "icons/share").At(230, 170).Scaled(1.2f);
    LocalLabel(modal.card, "Advice", {"To share it, send this file:", "分享时请发送这个文件："}, 28)
        .At(0, -120);

    const Ref<ShareSheet> sheet = root.Add<ShareSheet>();
    // AddMount centres the mount on its parent and returns the photo, not the node, so an extra
    // child is what carries the position.
    sheet->picture = AddMount(modal.card.Child("Picture").At(-200, 75), {480, 292});
    sheet->subject = AddParagraph(modal.card, "Subject", 38, {245, 75}, {390, 90});
    sheet->text = AddParagraph(modal.card, "Text", 32, {245, 5}, {390, 60});
    sheet->file = AddParagraph(modal.card, "File", 24, {0, -185}, {860, 90});
    const Ref<ViewItemDisplay> display = modal.display;
    sheet->onOpen.Bind({display, [display] { display->Show(true); }});
}

}  // namespace

Ref<ScreenShotManager> AddPhotoMode(Node canvas) {
    // One above the controls, which makes 96. The camera is given 95 as its controls' order, so
    // the mode's own buttons and viewfinder count as in front of them and stay out of the photos.
    const Node root = canvas.Layer("PhotoMode").Sorted(order::kControls + 1);
    const Ref<ScreenShotManager> mode = root.Add<ScreenShotManager>();
    mode->screenshotTaker = Node::Root("PhotoCamera").Add<PhotoCamera>();
    mode->screenshotTaker->controlsOrder = order::kControls;
    mode->validationCanvas = AddPreview(canvas, mode);
    AddSavedNotice(canvas, mode->screenshotTaker);
    AddUnsavedNote(canvas, mode->screenshotTaker);

    // AddPhotoZoom finds this group, the viewfinder inside it and the buttons group by name, so a
    // change of name has to be made there too.
    AddViewfinder(root.Layer("group_fadefast"));
    const Node buttons = root.Layer("group_buttons");
    const Node shutter = buttons.Child("Shutter").Pinned(edge::kRight, -130, 0);
    const Node release = AddRoundButton(shutter, "ShutterBtn", "camera", ButtonColor::Butter);
    Beckon(release, 1.4f);
    OnTap(release, {release.Add<ScreenshotSound>(), &ScreenshotSound::Sound});
    // A second action on the same tap, next to the shutter sound.
    OnTap(release, {mode, &ScreenShotManager::ShowPreview});
    const Node leave = AddRoundButton(buttons, "LeavePhotosBtn", "close", ButtonColor::Tomato);
    OnTap(leave.Pinned(edge::kTopRight, -110, -110), {mode, &ScreenShotManager::Hide});
    root.Add<ViewDisplay>()->delayTimeCoefficient = 0.1f;
    return mode;
}

// Takes the manager that AddPhotoMode returned. The lookups below are used without a check, so the
// groups must already exist.
Ref<ScreenShotScale> AddPhotoZoom(Ref<ScreenShotManager> mode) {
    const Node root = mode->Object();
    const Node control = Node(root->Find("group_buttons")).Child("Zoom").Pinned(edge::kLeft, 120, 0);
    const Node track = control.Child("Slider").Sized(100, 250).Touchable();
    // The track's picture is turned a quarter to suit the vertical slider.
    track.Art("Track", "ui/slider_track").Turned(90);
    const Ref<Slider> slider = track.Add<Slider>();
    slider->axis = Axis::Vertical;
    slider->handle = track.Art("Knob", "ui/slider_knob").Scaled(1.25f);

    const Ref<ScreenShotScale> zoom = root.Add<ScreenShotScale>();
    zoom->scaleSlider = slider;
    zoom->touchArea = root->Find("group_fadefast/Viewfinder")->Add<TouchAreaBase>();
    // The slider takes its first value from the zoom, so the knob starts out where the current
    // scale is.
    slider->SetValue(zoom->scaleValue);
    // The sign picks the name, the icon, the side of the slider and the direction of the step: 1
    // puts the button 212 above the middle and adds 0.25, and -1 does the reverse.
    for (const float way : {1.0f, -1.0f}) {
        const Node button = AddRoundButton(control, way > 0 ? "ZoomInBtn" : "ZoomOutBtn",
                                           way > 0 ? "zoom_in" : "zoom_out", ButtonColor::Sky);
        OnTap(button.At(0, way * 212).Scaled(0.85f),
              {slider, [slider, way] { slider->SetValue(slider->Value() + way * kZoomStep); }});
    }
    return zoom;
}

Node HideForPhotos(Node node) {
    return FollowPhotoMode(node, false);
}

Node ShowForPhotos(Node node) {
    return FollowPhotoMode(node, true);
}

void AddShareSheet(Catalog& catalog) {
    catalog.templates[ShareSheet::kResource] = DescribeShareSheet;
}

}  // namespace shop::content
