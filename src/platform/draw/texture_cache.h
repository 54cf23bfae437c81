#pragma once

#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/draw/graphics_device.h"
#include "platform/draw/picture.h"

namespace shop {

/// What a texture is made from: a picture, or else a line of text, or else a white disc.
struct Motif {
    static constexpr float kDiscSize = 32;

    Picture picture = {};
    std::string_view text = {};
    int fontSize = 0;
    float rim = 0;         ///< Above 0, only a rim of this width around the shape, in its natural units.
    bool trimmed = false;  ///< A drawing's clear margins are left out. A figure's layers are mostly margin.
};

/// Pixels to one of a motif's natural units.
struct Zoom {
    float shown = 1;    ///< On screen now.
    float resting = 1;  ///< If nothing were scaled: the best guess at where a running tween will end.
};

/// A motif, ready to draw. Lengths are its natural units. Without a texture, it is not drawn in this frame.
struct Stamp {
    const Texture* texture = nullptr;
    Vec2 size{0};
    Vec2 margin{0};               ///< How far the texture reaches beyond `size` on each side.
    Rect part{Vec2{0}, Vec2{1}};  ///< What trimming has left of that, in shares from its bottom left.
};

/// Rasterises motifs at the size at which they are shown, and keeps them for as long as is useful. In play,
/// drawings and all but a little text are rasterised in the background, a few at a time. While a size is
/// changing, or a drawing is still being rasterised, the nearest texture that there is stands in, or else
/// nothing is drawn.
class TextureCache {
public:
    /// When `exact`, everything is made sharp at once, however long that takes.
    void BeginFrame(bool exact);
    /// In an exact frame, rasterises every drawing that `ask` gets, side by side on other threads, and waits
    /// for them all: meanwhile, what it gets is not ready.
    void RasteriseTogether(const std::function<void()>& ask);
    /// The texture holds until the end of a frame that did not ask for it.
    Stamp Get(const Motif& motif, Zoom zoom);
    /// Frees what has been idle longest, once there is too much of it.
    void EndFrame();

    /// Whether this frame's textures leave room and time for some that are not on screen yet.
    bool HasRoom() const;
    /// Frees all that this frame did not ask for.
    void FreeIdle() { FreeIdleBeyond(0); }

private:
    struct Raster {
        std::unique_ptr<Texture> texture;
        Stamp stamp;
        float zoom = 1;
        std::size_t pixels = 0;
        std::uint64_t lastUsed = 0;
    };
    /// A zoom that no raster suits, and the frames in a row in which it was asked for.
    struct Wish {
        float zoom;
        std::uint64_t first;
        std::uint64_t last;
    };
    struct Entry {
        Picture picture;  ///< Keeps the address in the key from being used again.
        std::vector<Raster> rasters;
        std::vector<Wish> wishes;
    };
    /// Pixels ready to become a texture, and how they are shown.
    struct Shaped {
        Bitmap bitmap;
        Stamp stamp;
    };
    /// A motif that is being rasterised and shaped in the background. Its pixels stay empty if it is damaged.
    struct Order {
        std::string text;  ///< What `motif` views.
        Motif motif;
        float zoom;
        std::shared_ptr<Shaped> shaped;
        std::future<void> done;  ///< Goes first, waiting for the job that uses the rest.
    };
    template <class String>
    using Key = std::tuple<const void*, int, float, bool, String>;
    /// Lets a look-up do without a copy of the text.
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const Key<std::string_view>& a, const Key<std::string_view>& b) const {
            return a < b;
        }
    };

    static Key<std::string_view> KeyOf(const Motif& motif);
    Entry& EntryFor(const Motif& motif);
    Raster& ForPixels(Entry& entry, const Motif& motif);
    Raster& ForZoom(Entry& entry, const Motif& motif, Zoom zoom);
    bool HasSettled(Entry& entry, float zoom) const;
    /// The raster at this zoom, made at once when exact or quickly made; else it is made in the background,
    /// and `standIn` or nothing is drawn until it is ready.
    Raster& Request(Entry& entry, const Motif& motif, float zoom, Raster* standIn);
    void PlaceOrder(const Motif& motif, float zoom);
    void CollectOrders();
    /// Safe on any thread.
    static Shaped Shape(const Motif& motif, float zoom, Bitmap bitmap, bool premultiply);
    Raster& Add(Entry& entry, float zoom, const Shaped& shaped);
    /// Its pixels are still to be sent.
    Raster& AddBlank(Entry& entry, float zoom, Stamp stamp, glm::ivec2 size);
    void FreeIdleBeyond(std::size_t allowedPixels);

    std::map<Key<std::string>, Entry, KeyLess> entries_;
    std::list<Order> orders_;  ///< Never moves an order, whose motif views its own text.
    std::uint64_t frame_ = 0;
    Raster notReady_;  ///< Has no texture: what a later frame is to make is not drawn in this one.
    bool exact_ = false;
    bool together_ = false;        ///< Drawings are ordered, not rasterised.
    std::size_t pixelsMade_ = 0;   ///< In this frame.
    std::size_t pixelsUsed_ = 0;   ///< Likewise.
    std::size_t lettersMade_ = 0;  ///< Bytes of text, likewise.
};

}  // namespace shop
