/*
 * Builds the wardrobe's screenshot mode in two steps. AddPhotoStudio makes the backdrop and
 * returns its `set`; AddPhotoSession takes that set together with the model's layer and hooks both
 * to the zoom, the camera button and the end of the mode. Entering moves and scales the model's
 * own layer instead of a copy, so leaving has to put that layer back.
 */
#include "content/kit/buttons.h"
#include "content/kit/effect_templates.h"
#include "content/kit/emitters.h"
#include "content/kit/photo_mode.h"
#include "content/kit/room.h"
#include "content/scenes/wardrobe/wardrobe_parts.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

// The model's layer runs between these two scales, and each also fixes the mark that belongs to
// it, so a changed scale moves its mark too.
constexpr float kFarScale = 0.75f;
constexpr float kNearScale = 1.35f;

/// Where the model's layer goes so that, at this scale, the model is in the middle with the feet at `floor`.
Node AddMark(Node canvas, float scale, float floor) {
    // The feet's place in the model's layer, unscaled. Scaling the layer moves them to `kFeet *
    // scale`, which is subtracted here. At 0.75 with the floor at -225 the mark is (247.5, -28.5),
    // and the feet land on (0, -225).
    constexpr Vec2 kFeet{-330, -262};
    return canvas.Child("ZoomMark").At(Vec2{0, floor} - kFeet * scale);
}

void AddBalloons(Node set, float side) {
    const std::vector<Color> colors = PartyColors();
    for (int i = 0; i < 3; ++i) {
        // `step` runs -1, 0, 1, which makes a bunch: on the right the balloons hang at x 282, 330
        // and 378, the outer two 45 lower and tilted 14 degrees either way. The left side takes
        // colours 0 to 2 and the right 3 to 5, so PartyColors must hold at least six.
        const float step = static_cast<float>(i - 1);
        const Node balloon =
            set.Art("Balloon", "effects/balloon").Tinted(colors[side < 0 ? i : i + 3]).Scaled(1.2f);
        balloon.At(side * 330 + 48 * step, 150 - 45 * step * step)
            .Turned(-14 * step)
            .Add<UIMoveAnim>()
            ->OffsetY = 8;
    }
}

/// The layer of the scene's cheers, which are let go as the camera opens, or they would fly over its
/// controls.
Node AddCheers(Node canvas) {
    const Node cheers = canvas.Layer("Cheers").Sorted(kEffectOrder);
    // From here on the effects use this layer as their canvas, which lets the camera button clear
    // them by emptying one node.
    canvas->GetInChildren<ParticleManager>()->canvas = cheers.Get<Canvas>();
    return cheers;
}

}  // namespace

Node AddPhotoStudio(Node canvas) {
    const Node studio = ShowForPhotos(canvas.Layer("Studio"));
    const Node set = AddRoom(studio, {.wall = Wall::Stars,
                                      .wallColor = paint::kLilac,
                                      .wainscotHeight = 0,
                                      .floor = Floor::Diamonds,
                                      .floorColor = paint::kIce,
                                      .floorLine = -170});
    set.Art("Rays", "ui/rays").At(0, 60).Scaled(2).Add<UIRotate>()->offsetZ = 0.6f;
    for (const float side : {-1.0f, 1.0f}) {
        AddBalloons(set, side);
        set.Art("Plant", "props/potted_plant").At(side * 350, -110).Scaled(0.9f);
        // The curtains hang in the studio and not in the set, so the zoom leaves them alone while
        // they stay pinned to the screen's edges.
        const Node curtain = studio.Art("Curtain", "photo/curtain");
        side < 0 ? curtain.Pinned(edge::kLeft, 120, 0) : curtain.Pinned(edge::kRight, -120, 0).Mirrored();
    }
    return set;
}

void AddPhotoSession(Node canvas, Node set, Node modelLayer, Node cameraButton, Ref<Component> coach) {
    const Ref<ScreenShotManager> mode = AddPhotoMode(canvas);
    const Ref<ScreenShotScale> zoom = AddPhotoZoom(mode);
    zoom->item = modelLayer;
    zoom->itemPos1 = AddMark(canvas, kFarScale, -225);
    zoom->itemPos2 = AddMark(canvas, kNearScale, -400);
    zoom->peopleTrans = {modelLayer};
    zoom->peopleScaleMin = kFarScale;
    zoom->peopleScaleMax = kNearScale;
    zoom->bgTrans = {set};
    // The backdrop grows by a quarter while the model grows 1.8 times, from 0.75 to 1.35, so the
    // model seems to come nearer than the wall behind.
    zoom->scaleMin = 1;
    zoom->scaleMax = 1.25f;

    // A child of the model's layer, so it moves and scales with the feet. As first sibling it is
    // drawn behind the model.
    const Node stage = ShowForPhotos(modelLayer.Art("Stage", "photo/stage").At(-330, -276).Scaled(0.8f));
    stage->SetAsFirstSibling();
    const Ref<ParticleSystem> stars = AddPuff(canvas, Particles::Stars);
    const Node cheers = AddCheers(canvas);
    OnTap(cameraButton, {cameraButton.Add<ScreenShotShowBtn>(), &ScreenShotShowBtn::ShowScreenShot});
    OnTap(cameraButton, {zoom, [zoom, stars, coach, cheers] {
                             for (const Ref<SceneObject>& cheer : cheers->Children()) cheer->Destroy();
                             coach->SetEnabled(false);
                             Guide::Instance()->End();
                             // Applies the value the zoom already has, so that the model and the
                             // set take their photo positions before the control is touched.
                             zoom->ScaleValueChange(zoom->scaleValue);
                             stars->Play();
                         }});
    // Undoes what the camera button did: the coach may speak again, and the layer returns to the
    // origin at scale 1, the position for which the room's podium and mirror are placed.
    mode->FinishEvent.Bind({coach, [coach, modelLayer] {
                                coach->SetEnabled(true);
                                modelLayer.At(0, 0)->SetLocalScale(1);
                            }});
}

}  // namespace shop::content
