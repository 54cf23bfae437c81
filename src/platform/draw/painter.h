#pragma once

#include <array>

#include "platform/draw/draw_list.h"
#include "platform/draw/texture_cache.h"
#include "platform/ui/draw_order.h"

namespace shop {

/// A point in the painter's units, and the point of the texture (in shares, y up) that is shown there.
struct Corner {
    Vec2 point;
    Vec2 uv;
};

/// What one graphic draws with. It takes the graphic's own units, and applies its place, alpha and clip.
class Painter {
public:
    static constexpr Rect kWholeTexture{Vec2{0}, Vec2{1}};

    /// Without a list it is only preparing: textures are made, and nothing is drawn.
    Painter(TextureCache& textures, DrawList* list);

    /// Begins a graphic.
    void MoveTo(const PlacedGraphic& placed);
    /// For the rest of this graphic, points are in the world.
    void UseWorldUnits() { SetMatrix(Mat4{1}); }
    bool IsPreparing() const { return list_ == nullptr; }

    /// False for what is off screen, clipped away or too small to see, and so needs no texture.
    bool Shows(const Rect& area) const;
    /// The motif, sharp enough to be shown at `stretch` of the painter's units to each of its natural ones.
    Stamp StampOf(const Motif& motif, Vec2 stretch = Vec2{1});
    /// The same for a size that no scale tween affects: `size` world units along its longer side.
    Stamp StampAtWorldSize(const Motif& motif, float size);
    /// The nearest point that lies on a pixel's corner, if the graphic is upright.
    Vec2 Snapped(Vec2 point) const;

    void Triangle(const Texture* texture, const std::array<Corner, 3>& corners, Color color);
    /// Corners in order around it.
    void Quad(const Texture* texture, const std::array<Corner, 4>& corners, Color color);
    void Box(const Texture* texture, const Rect& area, Color color, const Rect& uv = kWholeTexture);

private:
    void SetMatrix(const Mat4& world);
    Vec2 ToScreen(Vec2 point) const { return origin_ + right_ * point.x + up_ * point.y; }

    TextureCache& textures_;
    DrawList* list_;
    Vec2 screenSize_;
    float pixelsPerCanvasUnit_;
    Vec2 worldToScreen_;

    // Pixels from the top left.
    Vec2 origin_;
    Vec2 right_;
    Vec2 up_;
    std::optional<Rect> clip_;

    Vec2 pixelsPerUnit_;  ///< As if it faced the screen, so that a swinging door keeps its texture.
    float alpha_ = 1;
};

}  // namespace shop
