// The half of Image that cuts its picture into triangles.

#include <algorithm>
#include <cmath>

#include "platform/draw/image.h"
#include "platform/draw/painter.h"
#include "platform/scene/scene_object.h"

namespace shop {
namespace {

// Past this many tiles, `Tiled` stretches a single picture over the area instead.
constexpr float kMostTiles = 4096;

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

bool FillsRound(const Image& image) {
    return image.fillFrom == FillFrom::Clockwise || image.fillFrom == FillFrom::Anticlockwise;
}

/// One layer of an image, its picture or its rim, with the image's fill applied to every piece.
class Layer {
public:
    Layer(Painter& painter, const Image& image, const Texture* texture, const Rect& area, Color color)
        : painter_(painter), image_(image), texture_(texture), area_(area), color_(color) {}

    /// The texture covers `part` of the layer, in shares.
    void Whole(const Rect& part = Painter::kWholeTexture) const {
        // `Sector` takes no account of `part`, which is why `DrawPicture` asks for no trimming
        // when the fill goes round.
        if (FillsRound(image_) && image_.fillAmount < 1) {
            Sector();
        } else {
            Piece({glm::mix(area_.min, area_.max, part.min), glm::mix(area_.min, area_.max, part.max)},
                  Painter::kWholeTexture);
        }
    }

    /// `border` is in the object's units, `share` the same of the texture.
    void Sliced(Vec2 border, Vec2 share) const {
        // Capped at half the area so that the cuts never cross: with borders of 20 in a width of
        // 30, each end gets 15 and the middle column has no width.
        border = glm::min(border, area_.Size() * 0.5f);
        share = glm::min(share, 0.5f);
        const std::array<Vec2, 4> cuts{area_.min, area_.min + border, area_.max - border, area_.max};
        const std::array<Vec2, 4> uv{Vec2{0}, share, 1.0f - share, Vec2{1}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Piece({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                      {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}});
            }
        }
    }

    // Tiles at the far edges may overhang the area, and `Piece` cuts them. A width of 250 with
    // tiles of 100 makes three columns, the last showing half its picture. `tile` must be above 0
    // on both axes, which `Image::Draw` checks.
    void Tiled(Vec2 tile) const {
        const Vec2 count = glm::ceil(area_.Size() / tile);
        // Compared as floats, before the counts are turned into ints for the loops.
        if (count.x * count.y > kMostTiles) return Whole();
        for (int row = 0; row < static_cast<int>(count.y); ++row) {
            for (int column = 0; column < static_cast<int>(count.x); ++column) {
                const Vec2 place{column, row};
                const Rect piece{area_.min + place * tile, area_.min + (place + 1.0f) * tile};
                if (painter_.Shows(piece)) Piece(piece, Painter::kWholeTexture);
            }
        }
    }

    /// Only the band between the layer's edge and `hole`.
    void Around(const Rect& hole) const {
        // The first two bands take the full width and the other two only the height of the hole,
        // so none overlap and a translucent rim is not blended twice at its corners.
        for (const Rect& side :
             {Rect{area_.min, {area_.max.x, hole.min.y}}, Rect{{area_.min.x, hole.max.y}, area_.max},
              Rect{{area_.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
              Rect{{hole.max.x, hole.min.y}, {area_.max.x, hole.max.y}}}) {
            Piece(side, Painter::kWholeTexture);
        }
    }

private:
    // The part that a straight fill leaves: 0.25 from the left of a width of 200 takes 150 off the
    // right. Round fills get the whole area back.
    Rect FilledPart() const {
        Rect part = area_;
        const Vec2 empty = area_.Size() * (1 - std::min(image_.fillAmount, 1.0f));
        if (image_.fillFrom == FillFrom::Left) part.max.x -= empty.x;
        if (image_.fillFrom == FillFrom::Right) part.min.x += empty.x;
        if (image_.fillFrom == FillFrom::Bottom) part.max.y -= empty.y;
        if (image_.fillFrom == FillFrom::Top) part.min.y += empty.y;
        return part;
    }

    // Cuts the texture shares along with the piece, so that a partial fill hides some of the
    // picture rather than squeezing it. Empty pieces return before `uvAt` divides by their size.
    void Piece(const Rect& piece, const Rect& uv) const {
        const Rect cut = piece.Overlap(FilledPart());
        if (cut.IsEmpty()) return;
        const auto uvAt = [&](Vec2 point) {
            return glm::mix(uv.min, uv.max, (point - piece.min) / piece.Size());
        };
        painter_.Box(texture_, cut, color_, {uvAt(cut.min), uvAt(cut.max)});
    }

    /// A fan from twelve o'clock, in eighths so that no triangle cuts a corner off.
    void Sector() const {
        const float sense = image_.fillFrom == FillFrom::Clockwise ? 1 : -1;
        const auto cornerAt = [&](Vec2 uv) { return Corner{glm::mix(area_.min, area_.max, uv), uv}; };
        const auto edgeAt = [&](float turn) {
            const float angle = glm::radians(turn * 360);
            const Vec2 ray{sense * std::sin(angle), std::cos(angle)};
            // Dividing by the longer component pushes the ray out to the edge of the square. At an
            // eighth of a turn clockwise both are about 0.71, which gives the corner at {1, 1}.
            return cornerAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        constexpr float kEighth = 0.125f;
        // A fill of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3. Corners lie at odd
        // eighths, so each is the end of a step.
        for (float turn = 0; turn < image_.fillAmount; turn += kEighth) {
            const float end = std::min(turn + kEighth, image_.fillAmount);
            painter_.Triangle(texture_, {cornerAt(Vec2{0.5f}), edgeAt(turn), edgeAt(end)}, color_);
        }
    }

    // Held by reference, like the image, so both must outlive the layer.
    Painter& painter_;
    const Image& image_;
    const Texture* texture_;
    Rect area_;
    Color color_;
};

/// Draws the picture over `area`, or with a `rimWidth` its rim.
void DrawPicture(Painter& painter, const Image& image, const Rect& area, Color color, float rimWidth) {
    const Vec2 natural = image.picture.Size();
    const glm::bvec2 sliced = glm::greaterThan(image.sliceBorder, Vec2{0});
    // How far the picture is stretched on each axis, with 1 where it is sliced or tiled, since its
    // border or tile keeps its natural size there.
    const Vec2 stretch = image.tiled ? Vec2{1} : glm::mix(area.Size() / natural, Vec2{1}, sliced);
    // In half units, so that a rectangle that changes size does not ask for a new rim on every frame.
    const float rim = std::ceil(rimWidth / std::max(stretch.x, stretch.y) * 2) / 2;
    // Only `Whole` with a straight fill can place a trimmed texture by its `part`; tiles, slices
    // and fans use the full one.
    const bool trimmed = !image.tiled && !glm::any(sliced) && !FillsRound(image);
    const Stamp stamp = painter.StampOf({.picture = image.picture, .rim = rim, .trimmed = trimmed}, stretch);
    if (!stamp.texture) return;

    // The margin is in the picture's units, so it is scaled to the object's: 4 at a stretch of 2
    // adds 8 on each side.
    const Layer layer(painter, image, stamp.texture, Grown(area, stamp.margin * stretch), color);
    if (image.tiled) {
        layer.Tiled(natural);
    } else if (glm::any(sliced)) {
        // The margin widens the border too, so that the cuts stay on the same spots of the
        // picture. A border of 20 with a margin of 5 on a picture 90 wide gives a share of 25 /
        // 100. An axis that is not sliced gets 0.
        const Vec2 border = (image.sliceBorder + stamp.margin) * Vec2{sliced};
        layer.Sliced(border, border / (natural + 2.0f * stamp.margin));
    } else {
        layer.Whole(stamp.part);
    }
}

}  // namespace

void Image::Draw(Painter& painter) const {
    const Rect area = ShownRect();
    // While preparing, an image with no fill goes on, so that its texture is still asked for
    // though no piece of it is drawn.
    if (area.Size().x <= 0 || area.Size().y <= 0 || (fillAmount <= 0 && !painter.IsPreparing())) return;
    if (picture && (picture.Size().x <= 0 || picture.Size().y <= 0)) return;
    const Ref<Outline> outline = Object()->Get<Outline>();
    // A disabled outline counts while preparing, so that its rim is asked for as well.
    const float rimWidth = outline && (outline->IsEnabled() || painter.IsPreparing()) ? outline->width : 0;
    const Rect withRim = Grown(area, Vec2{rimWidth});
    if (!painter.Shows(withRim)) return;

    // The rim goes first, to lie beneath the picture. Its alpha is multiplied by the image's, so
    // the two fade together.
    if (rimWidth > 0) {
        const Color rimColor = outline->color.WithAlpha(outline->color.a * color.a);
        if (picture && !tiled) {
            DrawPicture(painter, *this, area, rimColor, rimWidth);
        } else {
            // Without a picture, or with tiles, the rim is a plain band round the rectangle.
            Layer(painter, *this, nullptr, withRim, rimColor).Around(area);
        }
    }
    if (picture) {
        DrawPicture(painter, *this, area, color, 0);
    } else {
        Layer(painter, *this, nullptr, area, color).Whole();
    }
}

}  // namespace shop
