/*
 * Registers the "Start" scene and builds it. AddTitleScene only stores Build in the catalog; when
 * Build runs, it makes the canvases and then gives the consent gate a list of objects to hold back
 * until a grown-up agrees. That list takes the title, unless another scene was asked for, and also
 * the back key and the adverts. AddTitle creates the StartSceneTemplate first, since the helpers
 * for the lettering, the start button and the side buttons fill in its fields or return values for
 * them.
 */
#include "content/scenes/title/title_scene.h"

#include "content/content.h"
#include "content/kit/adverts.h"
#include "content/kit/buttons.h"
#include "content/kit/controls.h"
#include "content/kit/emitters.h"
#include "content/kit/panels.h"
#include "content/scenes/title/shop_front.h"
#include "content/scenes/title/title_panels.h"
#include "content/scenes/title/title_services.h"
#include "foundation/language/localized_items.h"
#include "foundation/title/start_scene.h"
#include "services/store/store_buttons.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/view_display.h"
#include "ui/story/title_display.h"

namespace shop::content {
namespace {

// Shared by the picture, the ends of the sweep and the sparkles behind the lettering, so that a
// change of size reaches them together.
constexpr Vec2 kLetteringSize{690, 208};
constexpr Vec2 kStartPlace{0, -192};

// The scene's canvases, back to front. The hierarchy has them in the order in which they must start.
enum CanvasOrder { kStreetOrder, kTitleOrder, kConsentOrder, kLanguageOrder, kNoticeOrder };

Ref<TitleDisplay> AddLettering(Node canvas) {
    const Node sign = canvas.Child("Sign").At(0, 246);
    const Node lettering = sign.Art("Lettering", "ui/title_en").Sized(kLetteringSize);
    // The English and Chinese pictures share one frame, and keeping the aspect stops either from
    // being stretched to 690 by 208.
    lettering.Get<Image>()->keepAspect = true;
    const Ref<MyLocalizationImageItem> wordings = lettering.Add<MyLocalizationImageItem>();
    wordings->englishImg = Picture::Named("ui/title_en");
    wordings->chineseImg = Picture::Named("ui/title_zh");
    const Ref<UIMoveAnim> bob = lettering.Add<UIMoveAnim>();
    bob->OffsetY = 5;
    // Equal limits leave no range to pick from, so the bob keeps one steady time.
    bob->timeMin = bob->timeMax = 1.6f;

    const Ref<TitleDisplay> display = sign.Add<TitleDisplay>();
    display->title = lettering.Get<Image>();
    // The sweep goes from the left edge of the lettering to the right one, from x -345 to 345.
    display->effect = sign.Child("Sweep").At(-kLetteringSize.x / 2, 0);
    display->movePos = sign.Child("SweepEnd").At(kLetteringSize.x / 2, 0);
    // Taken by reference, so that the changes below reach the emitter's own style and not a copy.
    // Without looping, the trail ends with its sweep instead of streaming on like an ambient
    // effect.
    ParticleStyle& trail = AddAmbientStream(display->effect, Particles::Sparkle)->style;
    trail.area = {40, 170};
    trail.rate = 50;
    trail.duration = 2;
    trail.loop = false;
    return display;
}

/// A view whose one group pops in, item after item. Returns the group.
Node AddPoppingGroup(Node canvas, std::string name, Ref<ViewDisplay>& view) {
    const Node root = canvas.Layer(std::move(name));
    // `view` is a reference to one of the title's own fields, so this assignment is what connects
    // the group to the title.
    view = root.Add<ViewDisplay>();
    view->delayTimeCoefficient = 0.12f;
    return root.Layer("group_scale");
}

void AddStartButton(Node canvas, StartSceneTemplate& title) {
    const Node shine = canvas.Layer("Shine");
    shine.Art("Glow", "ui/glow").At(kStartPlace).Sized(300, 300);
    const Node rays = shine.Art("Rays", "ui/rays").At(kStartPlace).Sized(310, 310).Tinted(palette::kButter);
    rays.Add<UIRotate>()->offsetZ = 2;
    // The sparkles cover the lettering, not the button: {0, 246} is where AddLettering puts the
    // sign, and the two must be moved together.
    AddAmbientStream(shine, Particles::Sparkle, {0, 246})->style.area = kLetteringSize;
    title.EffectAfterShow = MakePopUp(shine, DisplayAnimType::Fade);
    title.EffectAfterShow->SoundDelayTime = -1;

    // The holder pops in and gives the size, since the button's own scale is taken by its pulse.
    const Node group = AddPoppingGroup(canvas, "Start", title.detailView);
    title.startBtn =
        AddRoundButton(group.Child("Holder").At(kStartPlace).Scaled(1.45f), "StartButton", "play");
    title.EffectPrefab = Resources::Load("Particle/Star");
}

void AddSideButtons(Node canvas, StartSceneTemplate& title) {
    const Node group = AddPoppingGroup(canvas, "SideButtons", title.detailView2);
    title.detailView2->SoundDelayTime = 0.3f;
    // Row 0 is left free here because the language button takes it from another canvas.
    InLeftColumn(AddMusicButton(group), 1);
    InLeftColumn(AddRoundButton(group, "LikeButton", "heart", ButtonColor::Pink), 2).Add<LikeBtn2>();
    InLeftColumn(AddRoundButton(group, "RateButton", "star", ButtonColor::Sky), 3).Add<LikeBtn>();
    // The panels go on the canvas, but their openers join `group`, so that they pop in with the
    // buttons on the left.
    AddHelpPanel(canvas, group);
    AddRecommendedGames(canvas, group);
}

Node AddTitle() {
    const Node canvas = Node::RootCanvas("Canvas", kTitleOrder);
    canvas.Add<StartGameManager2>();
    const Ref<StartSceneTemplate> title = canvas.Add<StartSceneTemplate>();
    title->BGMusic = "title";
    AddShopFront(canvas);
    title->title = AddLettering(canvas);
    AddStartButton(canvas, *title);
    AddSideButtons(canvas, *title);
    return canvas;
}

void Build() {
    // This canvas lies in front of the consent card's, so the language can be changed before
    // agreeing. The notice lies in front of both, since either can have the link that failed.
    AddLanguagePanel(Node::RootCanvas("Language", kLanguageOrder));
    AddLinkNotice(Node::RootCanvas("Notice", kNoticeOrder));
    const Ref<PrivacyPolicyView> gate = AddConsentGate(Node::RootCanvas("Gate", kConsentOrder));
    AddStreet(Node::RootCanvas("Backdrop", kStreetOrder));
    // A scene asked for on a first start opens once the notice is accepted, with no title between.
    if (const std::optional<AskedScene> asked = TakeAskedScene()) {
        // `asked` lives only as long as the if statement, so the handler keeps its own copy of the
        // scene.
        gate->comitBtn->onClick.Bind({gate, [asked = *asked] { asked.Load(); }});
    } else {
        // The title is handed over still active, unlike the adverts: it is created after the gate,
        // which therefore starts first.
        gate->StartGOArray.push_back(AddTitle());
    }
    gate->StartGOArray.push_back(AddBackKey(BackActionType::ExitGame));
    // The adverts come before the gate in the hierarchy, so they must be off from the first.
    if (const Node adverts = AddAdverts()) gate->StartGOArray.push_back(adverts.Inactive());
    // One may already be there when the title is built again, and a second must not join it.
    if (!Scene::FindObject("GameSceneRunManager"))
        Node::Root("GameSceneRunManager").Add<GameSceneRunManager>();
}

}  // namespace

void AddTitleScene(Catalog& catalog) {
    catalog.scenes.push_back({"Start", Build});
}

}  // namespace shop::content
