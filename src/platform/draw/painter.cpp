#include "platform/draw/painter.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace shop {
namespace {

/// A drawing is rasterised in proportion. One stretched far along one axis gets no more than so many times
/// the pixels that the other needs.
constexpr float kMostOversampling = 3;
/// A hidden thing that seems to be scaled up by more is a template, which is not yet under a canvas.
constexpr float kLargestPreparedScale = 8;
/// As a share of the screen's height. A burst that grows larger is fading by then, and sending all its pixels
/// to the device would hold a frame up.
constexpr float kLargestEffect = 0.7f;

float EvenZoom(Vec2 zoom) {
    return std::min(std::max(zoom.x, zoom.y), std::min(zoom.x, zoom.y) * kMostOversampling);
}

}  // namespace

Painter::Painter(TextureCache& textures, DrawList* list)
    : textures_(textures),
      list_(list),
      screenSize_(Screen::Size()),
      pixelsPerCanvasUnit_(Screen::PixelsPerCanvasUnit()),
      worldToScreen_(Vec2{1, -1} * pixelsPerCanvasUnit_ / Screen::kWorldPerCanvasUnit) {}

void Painter::MoveTo(const PlacedGraphic& placed) {
    SetMatrix(placed.world);
    alpha_ = placed.alpha;
    clip_.reset();
    if (!placed.clip) return;
    const Vec2 a = glm::round(screenSize_ * 0.5f + placed.clip->min * worldToScreen_);
    const Vec2 b = glm::round(screenSize_ * 0.5f + placed.clip->max * worldToScreen_);
    clip_ = Rect{glm::max(glm::min(a, b), Vec2{0}), glm::min(glm::max(a, b), screenSize_)};
}

void Painter::SetMatrix(const Mat4& world) {
    origin_ = screenSize_ * 0.5f + Vec2{world[3]} * worldToScreen_;
    right_ = Vec2{world[0]} * worldToScreen_;
    up_ = Vec2{world[1]} * worldToScreen_;
    pixelsPerUnit_ = Vec2{glm::length(Vec3{world[0]}), glm::length(Vec3{world[1]})} * worldToScreen_.x;
}

bool Painter::Shows(const Rect& area) const {
    const Vec2 size = area.Size();
    if (size.x <= 0 || size.y <= 0) return false;
    if (IsPreparing()) return true;
    const Vec2 centre = ToScreen(area.Centre());
    const Vec2 reach = (glm::abs(right_) * size.x + glm::abs(up_) * size.y) * 0.5f;
    const Rect view = clip_.value_or(Rect{Vec2{0}, screenSize_});
    const Vec2 seen = glm::min(centre + reach, view.max) - glm::max(centre - reach, view.min);
    constexpr float kSpeck = 2;
    return seen.x > 0 && seen.y > 0 && std::max(reach.x, reach.y) * 2 >= kSpeck;
}

Stamp Painter::StampOf(const Motif& motif, Vec2 stretch) {
    Zoom zoom{EvenZoom(pixelsPerUnit_ * stretch), EvenZoom(pixelsPerCanvasUnit_ * stretch)};
    if (IsPreparing() && zoom.shown > zoom.resting * kLargestPreparedScale) zoom.shown = zoom.resting;
    return textures_.Get(motif, zoom);
}

Stamp Painter::StampAtWorldSize(const Motif& motif, float size) {
    const Vec2 natural = motif.picture ? motif.picture.Size() : Vec2{Motif::kDiscSize};
    const float pixels = std::min(size * worldToScreen_.x, screenSize_.y * kLargestEffect);
    const float zoom = pixels / std::max(natural.x, natural.y);
    return textures_.Get(motif, {zoom, zoom});
}

Vec2 Painter::Snapped(Vec2 point) const {
    if (right_.y != 0 || up_.x != 0 || right_.x == 0 || up_.y == 0) return point;
    const Vec2 pixel = ToScreen(point);
    // Off the half, where centred things often lie and rounding would waver.
    constexpr float kBias = 0.49f;
    return point + (glm::floor(pixel + kBias) - pixel) / Vec2{right_.x, up_.y};
}

void Painter::Triangle(const Texture* texture, const std::array<Corner, 3>& corners, Color color) {
    if (IsPreparing() || (clip_ && clip_->IsEmpty())) return;
    std::vector<Batch>& batches = list_->batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_) {
        batches.push_back({texture, texture ? texture->Version() : 0, clip_, 0});
    }
    batches.back().vertexCount += 3;
    const Pixel tint = ToPixel(color.WithAlpha(color.a * alpha_));
    for (const Corner& corner : corners) {
        const Vec2 uv = glm::clamp(Vec2{corner.uv.x, 1 - corner.uv.y}, 0.0f, 1.0f);
        list_->vertices.push_back({ToScreen(corner.point), uv, tint});
    }
}

void Painter::Quad(const Texture* texture, const std::array<Corner, 4>& corners, Color color) {
    Triangle(texture, {corners[0], corners[1], corners[2]}, color);
    Triangle(texture, {corners[0], corners[2], corners[3]}, color);
}

void Painter::Box(const Texture* texture, const Rect& area, Color color, const Rect& uv) {
    Quad(texture,
         {{{area.min, uv.min},
           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
           {area.max, uv.max},
           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}},
         color);
}

}  // namespace shop
