/*
 * Builds the colouring game: a garden, white pictures to paint, a row of paint buckets and a brush
 * that takes on the chosen colour. One colour table drives both sides, since a picture holds a
 * tinted copy of itself per colour and the buckets are handed to the game in the same order. The
 * pictures and buckets must exist before the hint positions are set, because these refer to one of
 * each. When the game reports its finish, the hints end and the victory follows after a pause.
 */
#include "content/scenes/paint_buckets/paint_bucket_scene.h"

#include "content/kit/buttons.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/paint_buckets/paint_bucket_game.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

using namespace palette;

// The order is shared: entry i is paint layer i of a picture and bucket i of the row. Seven
// entries also keep the row centred, as it starts three spacings left of the middle; another count
// needs another start.
constexpr Color kPaints[] = {kTomato, kOrange, kButter, kLeaf, kSky, kGrape, kPink};
constexpr float kHorizon = -50;
constexpr float kBucketY = -226;
constexpr float kBucketSpacing = 136;
constexpr float kAdmireTime = 1.2f;  ///< The finished picture is seen whole before the trophy covers it.

// Laid down from back to front, since later siblings are drawn over earlier ones: sky, sun,
// clouds, hills, lawn, fence, and last the dust sheet that the buckets stand on.
void AddGarden(Node canvas) {
    const Node garden = canvas.Layer("Garden").Tinted(Color::Hex(0xbfe7fa));
    for (const char* part : {"title/sun_rays", "title/sun"})
        garden.Art("Sun", part).At(400, 275).Scaled(0.75f);
    for (const Vec2& place : {Vec2{-380, 290}, {150, 250}, {560, 150}, {-730, 200}, {-120, 420}}) {
        garden.Art("Cloud", "title/cloud").At(place).Scaled(0.75f);
    }
    AddTiledRow(garden, "Hills", "title/hills", kHorizon);
    const Node lawn = garden.Child("Lawn").Tinted(Color::Hex(0x9bd97c));
    lawn->rect = {edge::kBottomLeft, edge::kRight, edge::kBottom, {0, kHorizon}};
    AddTiledRow(garden, "Fence", "title/fence", kHorizon - 6);
    for (const float side : {-1.0f, 1.0f}) {
        garden.Art("Tree", "title/tree").At(side * 740, 30);
        garden.Art("Bush", "title/bush").At(side * 600, -270);
    }
    garden.Art("DustSheet", "paint_buckets/dust_sheet").At(0, kBucketY - 40);
}

/// White until it is painted. Its outline and details lie over the paint.
Node AddPaintable(Node parent, std::string name, std::string_view picture, Vec2 place) {
    // The same surface picture serves as the white base and as the paint layers, so the paint fits
    // the shape exactly.
    const std::string surface = Format("paint_buckets/{}", picture);
    const Node thing = parent.Art(std::move(name), surface).At(place);
    const Ref<YouQiItem> item = thing.Add<YouQiItem>();
    // Pushed in the order of kPaints, so index 3 is the kLeaf layer. A layer added or skipped here
    // would shift the colours against the buckets.
    for (const Color color : kPaints) item->colorTrans.push_back(thing.Art("Paint", surface).Tinted(color));
    thing.Art("Lines", surface + "_lines");
    // The touch area is 20 smaller than the picture both ways, so a 200 by 150 picture answers
    // within 180 by 130. A picture must therefore be larger than 20 in both directions.
    thing.Add<BoxCollider>()->size = thing->Size() - 20.0f;
    return thing;
}

/// Returns the biggest.
Node AddThingsToPaint(Node canvas) {
    const Node things = canvas.Child("Things");
    const Node house = AddPaintable(things, "House", "house", {-110, -40});
    AddPaintable(things, "Roof", "roof", {-110, 128});
    AddPaintable(things, "Van", "van", {260, -50});
    AddPaintable(things, "Flower", "flower", {-375, -40});
    AddPaintable(things, "Toadstool", "toadstool", {535, -75});
    AddPaintable(things, "Balloon", "balloon", {-520, 110});
    AddPaintable(things, "Butterfly", "butterfly", {250, 150});
    return house;
}

void AddBucketsAndBrush(Node root, Ref<YouQiTongGame> game) {
    // Made before the buckets so that it is drawn behind them; the brush comes after them and is
    // drawn in front.
    const Node marker = root.Panel("Chosen", "ui/slot_selected", {140, 152}).Inactive();
    const Node buckets = root.Child("Buckets");

    const Node brush = root.Child("Brush").Inactive();
    const Ref<ParticleSystem> drops = AddStream(brush, Particles::WaterDrops);
    drops->style.pictures = EffectPictures({"confetti_disc"});
    brush.Art("Handle", "paint_buckets/brush").At(45, 45);
    const Node tip = brush.Art("Tip", "paint_buckets/brush_paint").At(45, 45);
    game->dragItem = brush;

    // Runs from -408 to 408 in steps of 136, with the fourth bucket at 0.
    float x = -3 * kBucketSpacing;
    for (const Color color : kPaints) {
        const Node bucket = buckets.Child("Bucket").Sized(124, 130).At(x, kBucketY).Touchable();
        const Node face = bucket.Art("Face", "paint_buckets/bucket");
        face.Art("Paint", "paint_buckets/bucket_paint").Tinted(color);
        bucket.Add<Button>()->face = face;
        // Captures by value, because x goes on changing in the loop and the handler runs long
        // after this function has returned. It changes looks alone: the marker moves behind this
        // bucket, and the brush tip and its drops take the colour.
        OnTap(bucket, {bucket, [=] {
                           MyPlaySound::Play("splash", 0);
                           MyUGUI::Spring(bucket, 0.2f);
                           marker.At(x, kBucketY)->SetActive(true);
                           tip.Tinted(color);
                           drops->style.colors = {color};
                       }});
        // The game is given the bucket but not its colour, so the position in this list is what
        // links it to a paint layer.
        game->ColorSelectBtns.push_back(bucket);
        x += kBucketSpacing;
    }
}

void BuildPaintBucketScene() {
    const Node canvas = Node::RootCanvas();
    AddGarden(canvas);
    const Node house = AddThingsToPaint(canvas);

    const Node root = canvas.Layer("PaintGame");
    MakePopUp(root, DisplayAnimType::Fade);
    const Ref<YouQiTongGame> game = root.Add<YouQiTongGame>();
    const Node corner = root.Child("Corner").Pinned(edge::kTopRight, -86, -80);
    corner.Add<UIScaleAnim>();
    game->finBtn = AddRoundButton(corner, "DoneBtn", "tick").Get<Button>();
    AddBucketsAndBrush(root, game);
    // Needs the filled list, so it comes after AddBucketsAndBrush. Index 2 is the kButter bucket,
    // at x = -136.
    game->tiShiPos1 = game->ColorSelectBtns[2];
    game->tiShiPos2 = house;
    SendAtStart(root, "Play");

    game->finEvent.Bind({game, [] { Guide::Instance()->End(); }});
    game->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas), kAdmireTime));
}

}  // namespace

// Hands over the function itself; nothing is built at this point.
void AddPaintBucketScene(Catalog& catalog) {
    catalog.scenes.push_back({"PaintBuckets", BuildPaintBucketScene});
}

}  // namespace shop::content
