/*
 * Builds a story told in three parts on one canvas: a comic, a talk in the shop and a slide show.
 * Each part has a function that lays out a layer, attaches the component that plays it and returns
 * that component. BuildPicnicStory starts the comic and links the parts through finMsg, the slide
 * show's one sending "Victory" to the side game frame. Smaller helpers draw what recurs, such as
 * rows of goods, baskets and speech bubbles. Later children cover earlier ones, so the order of
 * calls is also the order of depth.
 */
#include "content/kit/customer_figure.h"
#include "content/kit/game_frame.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/scenes/fun_day/fun_day_scenes.h"
#include "content/scenes/title/shop_front.h"
#include "foundation/my_pennock.h"
#include "ui/animation/looping_anims.h"
#include "ui/story/comic.h"
#include "ui/story/dialogue.h"
#include "ui/story/slide_projector.h"

namespace shop::content {
namespace {

using Goods = std::initializer_list<const char*>;

// At the scale of 0.6 a picture takes 336 by 432 on the page, and its frame 362 by 458. The
// pictures stand 380 apart, which leaves 18 between two frames.
constexpr Vec2 kComicPictureSize{560, 720};
constexpr RoomStyle kHome{.wall = Wall::Hearts, .wallColor = paint::kRose, .wainscotColor = paint::kCream};
constexpr RoomStyle kShop{
    .wall = Wall::Stripes, .floor = Floor::Tiles, .floorColor = paint::kIce, .trim = Trim::Awning};

/// A framed picture, whose inside is drawn at `size` and shown at `scale`. Returns the inside.
Node AddFramed(Node parent, Vec2 place, Vec2 size, float scale) {
    const Node picture = parent.Child("Picture").At(place);
    // Only the inside is scaled and clipped. The frame is its sibling, so its border keeps its
    // thickness at any scale and isn't cut off, and being added later it covers the picture's
    // edge.
    const Node inside = picture.Child("Inside").Sized(size).Scaled(scale);
    inside.Add<Clip>();
    picture.Panel("Frame", "story/frame", size * scale + Vec2{26});
    return inside;
}

// Centres the row on the middle, whatever the number of goods. Three goods at a scale of 0.62 are
// 57.04 apart, so they stand at -57.04, 0 and 57.04 from it. An empty list draws nothing, as x is
// used only inside the loop.
void AddRow(Node parent, Goods goods, Vec2 middle, float scale) {
    const float step = 92 * scale;
    float x = middle.x - step * static_cast<float>(goods.size() - 1) / 2;
    for (const char* name : goods) {
        parent.Art("Goods", Format("goods/{}", name)).At(x, middle.y).Scaled(scale);
        x += step;
    }
}

// The goods go in between the back and the front, so that the front hides their lower part.
// Everything hangs from the back, so a caller can place and scale the whole basket through the
// returned node.
Node AddBasket(Node parent, Goods goods) {
    const Node basket = parent.Art("Basket", "props/basket_back");
    AddRow(basket, goods, {0, 32}, 0.8f);
    basket.Art("Front", "props/basket_front");
    return basket;
}

// Returns the cloud, not the parent, so what is put into the thought is scaled by 1.4 as well.
// Goods at 0.62 come out at 0.868 in the picture and at about 0.52 on the comic's page.
Node AddThought(Node parent) {
    parent.Art("Puffs", "ui/thought_tail").At(-10, 60);
    return parent.Art("Thought", "ui/thought_cloud").At(40, 215).Scaled(1.4f);
}

void AddNextHint(Node parent) {
    AddTappingHand(parent.Art("Next", "ui/arrow_right"), {0, -10});
}

/// The bear dreams of a picnic, finds the basket empty, and thinks of the shop.
Ref<ComicShow> AddComic(Node canvas) {
    const Node page = canvas.Layer("Comic");
    AddRoom(page, {.wall = Wall::Dots,
                   .wallColor = paint::kLemon,
                   .wainscotHeight = 0,
                   .floorLine = -270,
                   .trim = Trim::Bunting});
    const auto picture = [page](float x) {
        const Node inside = AddFramed(page, {x, 0}, kComicPictureSize, 0.6f);
        AddRoom(inside, kHome);
        return inside;
    };
    const Node dream = picture(-380);
    AddAnimal(dream, "bear", "wait", Mood::Happy).At(-90, -130).Scaled(1.3f);
    dream.Art("Plant", "props/potted_plant").At(170, -120);
    const Node picnic = AddThought(dream);
    picnic.Art("Blanket", "story/blanket").At(0, -28).Scaled(0.22f);
    AddRow(picnic, {"西瓜", "苹果", "yinliao1"}, {0, 4}, 0.62f);

    const Node empty = picture(0);
    empty.Art("Window", "props/window").At(90, 190);
    empty.Art("Cobweb", "props/cobweb").At(-205, 285);
    AddAnimal(empty, "bear", "wait").At(-130, -130).Scaled(1.3f);
    // The same basket as in the picnic, but with no goods between its back and front.
    AddBasket(empty, {}).At(130, -240);
    empty.Art("Fly", "props/fly_1").At(150, -90).Add<UIJumpAnim>();

    const Node idea = picture(380);
    AddAnimal(idea, "bear", "basket").At(-90, -130).Scaled(1.3f);
    idea.Art("Door", "hall/doorway").Pivot(0.5f, 0).At(165, -180).Sized(190, 250);
    const Node shop = AddThought(idea).Art("Shop", "title/shop").Scaled(0.25f);
    shop.Art("Awning", "title/awning").At(0, 34);

    const Ref<ComicShow> comic = page.Add<ComicShow>();
    // The hint is a child of wenZiView, so it shows and hides with it.
    comic->wenZiView = page.Child("Onward").At(540, -215);
    AddNextHint(comic->wenZiView);
    comic->EditorInit();
    return comic;
}

/// A speech bubble over the speaker on that side.
Node AddSpeech(Node stage, float side) {
    // The side is -1 for the left or 1 for the right, and it also multiplies the offsets. The tail
    // ends up at 210 to that side of the stage's middle, and is mirrored on the right.
    const Node speech = stage.Child("Text").At(side * 110, 180);
    speech.Panel("Bubble", "ui/speech_bubble", {440, 190});
    const Node tail = speech.Art("Tail", "ui/speech_tail").At(side * 100, -109);
    if (side > 0) tail.Mirrored();
    // Takes back the bubble's own offset, so that the arrow keeps one place on the stage for both
    // sides: 110 + 420 and -110 + 640 are both 530, and 180 - 395 is -215.
    AddNextHint(speech.Child("Onward").At(530 - side * 110, -395));
    return speech;
}

/// In the shop, the bear asks the rabbit along.
Ref<PlotDialogueDisplayCreater> AddDialogue(Node canvas) {
    const Node stage = canvas.Layer("Dialogue");
    const Node shop = AddRoom(stage.Layer("BG"), kShop);
    const Node stall = shop.Art("Stall", "race/stall").At(0, -45).Scaled(0.62f);
    AddRow(stall, {"苹果", "香蕉", "葡萄", "草莓", "梨", "桃"}, {0, 58}, 1.05f);
    AddRow(stall, {"西瓜", "菠萝", "西瓜", "菠萝", "西瓜", "菠萝"}, {0, -64}, 1.05f);
    for (const float side : {-1.0f, 1.0f}) {
        shop.Art("Window", "props/window").At(side * 520, 110).Scaled(0.8f);
        shop.Art("Plant", "props/potted_plant").At(side * 730, -110);
    }
    // Scale and mirroring are set on the figure inside, so the CharBear and CharRabbit nodes keep
    // a plain scale of their own.
    AddAnimal(stage.Child("CharBear").At(-320, -110), "bear", "basket").Scaled(1.3f);
    AddAnimal(stage.Child("CharRabbit").At(320, -110), "rabbit", "empty", Mood::Happy)
        .Scaled(1.3f)
        .Mirrored();

    // The bubbles are added in the order of the talk: bear, rabbit, bear. The sides match where
    // the two figures stand.
    AddRow(AddSpeech(stage, -1), {"西瓜", "苹果", "草莓"}, {0, 0}, 1.3f);
    AddRow(AddSpeech(stage, 1), {"yinliao1", "披萨", "冰淇凌"}, {0, 0}, 1.3f);
    const Node together = AddSpeech(stage, -1);
    // The size is a box to fit into. Without keepAspect the picture would be stretched to 170 by
    // 130.
    together.Art("Friends", "hall/customers").Sized(170, 130).At(-80, 0).Get<Image>()->keepAspect = true;
    together.Art("Heart", "effects/heart_pink").At(100, 0).Scaled(1.8f);

    const Ref<PlotDialogueDisplayCreater> dialogue = stage.Add<PlotDialogueDisplayCreater>();
    dialogue->bgDisplay = false;
    dialogue->EditorInit();
    return dialogue;
}

// A slide has the size of the whole screen, so its scene can be laid out in ordinary screen
// coordinates, and the projector's screen shrinks it. The clip keeps the street from spilling over
// the slide's edge.
Node AddOutdoorSlide(Node reel) {
    const Node slide = reel.Child("Slide").Sized(Screen::kReferenceSize);
    slide.Add<Clip>();
    AddStreet(slide);
    return slide;
}

void AddSlides(Node reel) {
    const Node leaving = AddOutdoorSlide(reel);
    leaving.Art("Shop", "title/shop").Art("Awning", "title/awning").At(0, 34);
    AddAnimal(leaving, "bear", "bag").At(-130, -170);
    AddAnimal(leaving, "rabbit", "basket").At(130, -170);

    const Node meeting = AddOutdoorSlide(reel);
    AddAnimal(meeting, "bear", "bag").At(-400, -130).Scaled(1.2f);
    AddAnimal(meeting, "rabbit", "basket").At(-160, -130).Scaled(1.2f);
    AddAnimal(meeting, "cat", "empty", Mood::Happy).At(160, -130).Scaled(1.2f).Mirrored();
    AddAnimal(meeting, "panda", "empty", Mood::Happy).At(400, -130).Scaled(1.2f).Mirrored();
    meeting.Art("Heart", "effects/heart_pink").At(0, 130).Scaled(2).Add<UIJumpAnim>();

    const Node picnic = AddOutdoorSlide(reel);
    picnic.Art("Blanket", "story/blanket").At(0, -245).Scaled(1.15f);
    // The four stand at -330, -110, 110 and 330, evenly about the middle. The food is added after
    // them and so lies in front.
    for (float x = -330; const char* animal : {"bear", "rabbit", "cat", "panda"}) {
        AddAnimal(picnic, animal, "empty", Mood::Happy).At(x, -50).Scaled(1.05f).Add<UIJumpAnim>();
        x += 220;
    }
    AddRow(picnic, {"西瓜", "苹果", "yinliao1"}, {-280, -270}, 1.2f);
    AddBasket(picnic, {"草莓", "香蕉"}).At(0, -260).Scaled(0.85f);
    AddRow(picnic, {"披萨", "冰淇凌", "葡萄"}, {280, -270}, 1.2f);
}

/// That evening they look at the pictures of their day.
Ref<SlideProjector> AddSlideShow(Node canvas) {
    const Node evening = canvas.Layer("SlideShow");
    MakePopUp(evening, DisplayAnimType::Fade);
    AddRoom(evening, {.wall = Wall::Stars,
                      .wallColor = paint::kLilac,
                      .floor = Floor::Carpet,
                      .floorColor = paint::kRose});
    const Node screen = AddFramed(evening, {0, 95}, Screen::kReferenceSize, 0.64f);
    // Added before the reel, so it lies behind the slides and shows wherever none covers it.
    screen.Layer("Blank").Tinted(palette::kCream);
    evening.Art("Projector", "story/projector").At(-525, -195).Scaled(0.9f);
    evening.Art("Rug", "puzzle/rug").At(40, -290);
    evening.Art("Clock", "props/wall_clock").At(530, 220).Scaled(0.85f);
    evening.Art("Horse", "props/rocking_horse").At(530, -130).Scaled(0.8f).Mirrored();
    // The four stand at -200, -40, 120 and 280, which centres them on the rug at 40.
    for (float x = -200; const char* animal : {"bear", "rabbit", "cat", "panda"}) {
        AddAnimal(evening, animal, "wait", Mood::Happy).At(x, -232).Scaled(0.6f);
        x += 160;
    }

    const Ref<SlideProjector> show = evening.Add<SlideProjector>();
    show->content = screen.Child("Reel");
    // The slides have to be in the reel before Init, and items is read only after it, to give each
    // item an entry in texts.
    AddSlides(show->content);
    show->Init();
    show->texts.resize(show->items.size());
    // One time for each of the three slides, in their order. A slide added to AddSlides needs a
    // time here too.
    show->durationTimes = {3, 3, 4};
    show->stayWhenFinish = true;
    return show;
}

// The parts are made in the reverse of the order they play in, so the comic lies on top, the
// dialogue under it and the slide show at the bottom, over the street. They are linked afterwards,
// when each receiver exists.
void BuildPicnicStory() {
    const Node canvas = Node::RootCanvas();
    AddStreet(canvas);
    const Ref<SlideProjector> slides = AddSlideShow(canvas);
    const Ref<PlotDialogueDisplayCreater> dialogue = AddDialogue(canvas);
    const Ref<ComicShow> comic = AddComic(canvas);

    MyPennock::Run(0, {comic, &ComicShow::Play});
    comic->finMsg = MyMessage(dialogue->Object());
    dialogue->finMsg = MyMessage(slides->Object());
    slides->finMsg = MyMessage(AddSideGameFrame(canvas, {.tune = "wardrobe"})->Object(), "Victory");
}

}  // namespace

void AddPicnicStoryScene(Catalog& catalog) {
    catalog.scenes.push_back({"PicnicStory", BuildPicnicStory});
}

}  // namespace shop::content
