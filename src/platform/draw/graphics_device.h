#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/draw/bitmap.h"

namespace shop {

struct DrawList;

/// The part of a list that is presented which keeps still: a device may keep a picture of it, to draw again
/// only the rest over it where the screen changes.
struct Backdrop {
    std::vector<bool> held;         ///< For each batch of the list, whether the backdrop shows it.
    std::span<const Rect> changed;  ///< Where it can differ from the backdrop presented before.
};

/// Pixels that the device holds ready to draw. It must not outlive its device.
class Texture {
public:
    virtual ~Texture() = default;

    /// Takes over the pixels of `part`, from `at` on, in the form that `GraphicsDevice::TakesPremultiplied`
    /// says.
    virtual void Update(const Bitmap& part, glm::ivec2 at) = 0;
    /// Tells its pixels apart from those it had before and from those of every other texture of its device.
    virtual std::uint64_t Version() const = 0;
};

/// The device that turns drawings and text into pixels, and draw lists into a picture on screen.
class GraphicsDevice {
public:
    /// The height of a line of text, as a share of its font size.
    static constexpr float kLineHeight = 1.25f;

    virtual ~GraphicsDevice() = default;

    /// The natural size of assets/art/<name>.svg, or nothing when there is no such drawing.
    virtual std::optional<Vec2> DrawingSize(std::string_view name) = 0;
    virtual Bitmap Rasterise(std::string_view name, glm::ivec2 pixels) = 0;
    /// The same on another thread while frames go on, which hands the bitmap to `finish` there: `finish` must
    /// be safe on any thread. The bitmap is empty when the drawing is damaged. The future is ready when
    /// `finish` has returned.
    virtual std::future<void> RasteriseInBackground(std::string_view name, glm::ivec2 pixels,
                                                    std::function<void(Bitmap)> finish) = 0;

    /// The width of one line of text, as a share of its font size.
    virtual float TextWidth(std::string_view line) = 0;
    /// One line in white, `kLineHeight` high.
    virtual Bitmap RasteriseText(std::string_view line, int fontPixels) = 0;
    /// The same while frames go on, as `RasteriseInBackground` does. Lines are made one at a time.
    virtual std::future<void> RasteriseTextInBackground(std::string_view line, int fontPixels,
                                                        std::function<void(Bitmap)> finish) = 0;

    /// Whether textures take their colours `Premultiplied`, rather than as they are. Whoever makes the pixels
    /// converts them, which can be done on another thread.
    virtual bool TakesPremultiplied() { return false; }
    /// Its pixels are unknown until they are updated.
    virtual std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) = 0;
    /// Gives the memory of freed textures back to the system. It takes too long for a frame in play.
    virtual void ReleaseMemory() {}
    /// Puts the list on the screen, where only the `changed` areas (whole pixels from the top left) can look
    /// different from the list presented before. The backdrop is null where none is kept.
    virtual void Present(const DrawList& list, std::span<const Rect> changed, const Backdrop* backdrop) = 0;
    /// What the screen shows.
    virtual Bitmap Screenshot() = 0;
    /// Draws the list into memory, and leaves the screen as it is.
    virtual Bitmap Capture(const DrawList& list) = 0;
    /// Readies what `Capture` needs at this size, so that the first photo takes no longer than a later one.
    virtual void PrepareCapture(glm::ivec2 /*size*/) {}

    /// The bytes of a PNG file.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    /// Nothing for bytes that are no PNG or JPEG file, or one with a side longer than `longestSide`. It is
    /// safe on any thread.
    virtual std::optional<Bitmap> Decode(std::string_view bytes, int longestSide) = 0;
    /// The same on a thread of its own while frames go on. Dropping the future waits for it.
    virtual std::future<std::optional<Bitmap>> DecodeInBackground(std::string bytes, int longestSide) = 0;
};

}  // namespace shop
