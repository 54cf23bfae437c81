#include "platform/draw/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/devices.h"
#include "platform/draw/picture_data.h"
#include "platform/draw/rim.h"
#include "platform/draw/trim.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

/// A raster suits while it has between so many times the pixels shown, along each side.
constexpr float kSoftest = 0.96f;
constexpr float kSharpest = 1.5f;
/// Below this share of its resting size, a thing is taken to be waiting to pop in.
constexpr float kShrunkAway = 0.1f;
constexpr std::uint64_t kFramesToSettle = 6;
/// Motifs rasterised in the background at once: a few, which leaves cores to the game's other threads.
constexpr std::size_t kOrdersAtOnce = 3;
/// Bytes of text that a frame rasterises itself, which is quick for so few. A counter's new number so shows
/// at once, with no frame in which it is missing.
constexpr std::size_t kLettersAtOnce = 12;
constexpr float kLongestSide = 4096;
/// How many screenfuls of pixels are rasterised behind the loader's curtain, at most.
constexpr std::size_t kScreensPrepared = 12;
/// Memory, in screenfuls of pixels.
constexpr std::size_t kScreensKept = 5;
constexpr std::size_t kLeastScreensIdle = 1;
constexpr std::size_t kScreensZoomed = 3;

std::size_t Screenfuls(std::size_t count) {
    return count * Screen::Size().x * Screen::Size().y;
}

/// Generous for text, which need not be measured for this.
Vec2 RoughSize(const Motif& motif) {
    if (motif.picture) return motif.picture.Size();
    if (motif.text.empty()) return Vec2{Motif::kDiscSize};
    return Vec2{0.5f * static_cast<float>(motif.text.size()), 2} * static_cast<float>(motif.fontSize);
}

/// A backdrop that is zoomed into goes a little soft, rather than take tens of megabytes and a long frame.
float LargestZoom(Vec2 size, float resting) {
    const float affordable = std::sqrt(static_cast<float>(Screenfuls(kScreensZoomed)) / (size.x * size.y));
    return std::min(std::max(affordable, resting), kLongestSide / std::max(size.x, size.y));
}

/// With a clear pixel all round, which smooths its edge when it is turned.
Bitmap MakeDisc(int diameter) {
    Bitmap disc(diameter + 2, diameter + 2);
    const float radius = static_cast<float>(diameter) / 2;
    for (int row = 0; row < disc.height; ++row) {
        for (int x = 0; x < disc.width; ++x) {
            const float distance = glm::distance(Vec2{x, row}, Vec2{radius + 0.5f});
            disc.At(x, row) = ToPixel(kWhite.WithAlpha(radius + 0.5f - distance));
        }
    }
    return disc;
}

bool IsDrawing(const Motif& motif) {
    return !motif.picture.Name().empty();
}

glm::ivec2 InPixels(Vec2 units, float zoom) {
    return glm::max(glm::ivec2{glm::round(units * zoom)}, 1);
}

int FontPixels(const Motif& motif, float zoom) {
    return InPixels(Vec2{static_cast<float>(motif.fontSize)}, zoom).x;
}

bool TakesPremultiplied() {
    return Devices::Current().graphics->TakesPremultiplied();
}

/// A strip at a time, which spares a large picture a second copy in memory.
void Send(Texture& texture, const Bitmap& pixels, PixelArea area, bool premultiply) {
    // Few enough for each strip to reuse the memory of the last.
    constexpr int kStripPixels = 16384;
    const int rows = std::max(1, kStripPixels / area.width);
    Bitmap strip(area.width, rows);
    for (int top = area.y; top < area.y + area.height; top += rows) {
        strip.height = std::min(rows, area.y + area.height - top);
        strip.pixels.resize(static_cast<std::size_t>(strip.width) * strip.height);
        for (int row = 0; row < strip.height; ++row) {
            const Pixel* first = &pixels.At(area.x, top + row);
            if (premultiply) {
                std::transform(first, first + area.width, &strip.At(0, row),
                               [](Pixel pixel) { return Premultiplied(pixel); });
            } else {
                std::copy_n(first, area.width, &strip.At(0, row));
            }
        }
        texture.Update(strip, {area.x, top});
    }
}

/// The motif's shape, not yet made into a rim.
Bitmap Rasterise(const Motif& motif, float zoom) {
    GraphicsDevice& device = *Devices::Current().graphics;
    if (IsDrawing(motif)) return device.Rasterise(motif.picture.Name(), InPixels(motif.picture.Size(), zoom));
    if (motif.picture) return motif.picture.ToBitmap();
    if (motif.text.empty()) return MakeDisc(InPixels(Vec2{Motif::kDiscSize}, zoom).x);
    return device.RasteriseText(motif.text, FontPixels(motif, zoom));
}

}  // namespace

void TextureCache::BeginFrame(bool exact) {
    ++frame_;
    exact_ = exact;
    pixelsMade_ = pixelsUsed_ = lettersMade_ = 0;
    CollectOrders();
}

void TextureCache::RasteriseTogether(const std::function<void()>& ask) {
    together_ = exact_;
    ask();
    together_ = false;
    for (const Order& order : orders_) order.done.wait();
    CollectOrders();
}

Stamp TextureCache::Get(const Motif& motif, Zoom zoom) {
    Entry& entry = EntryFor(motif);
    const bool inMemory = motif.picture && !IsDrawing(motif);
    Raster& raster = inMemory ? ForPixels(entry, motif) : ForZoom(entry, motif, zoom);
    if (std::exchange(raster.lastUsed, frame_) != frame_) pixelsUsed_ += raster.pixels;
    return raster.stamp;
}

void TextureCache::EndFrame() {
    if (pixelsMade_ == 0) return;
    const std::size_t room = Screenfuls(kScreensKept) - std::min(pixelsUsed_, Screenfuls(kScreensKept));
    FreeIdleBeyond(std::max(room, Screenfuls(kLeastScreensIdle)));
}

bool TextureCache::HasRoom() const {
    return pixelsUsed_ < Screenfuls(kScreensKept) && pixelsMade_ < Screenfuls(kScreensPrepared);
}

TextureCache::Key<std::string_view> TextureCache::KeyOf(const Motif& motif) {
    return {motif.picture.data_.get(), motif.fontSize, motif.rim, motif.trimmed, motif.text};
}

TextureCache::Entry& TextureCache::EntryFor(const Motif& motif) {
    const Key<std::string_view> key = KeyOf(motif);
    const auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;
    return entries_.emplace(Key<std::string>(key), Entry{motif.picture, {}, {}}).first->second;
}

TextureCache::Raster& TextureCache::ForPixels(Entry& entry, const Motif& motif) {
    Picture::Data& data = *motif.picture.data_;
    const Bitmap& pixels = data.bitmap;
    const bool premultiply = TakesPremultiplied();
    // A rim, or a picture with no pixels at all, is made once.
    if (motif.rim > 0 || pixels.pixels.empty()) {
        if (entry.rasters.empty()) Add(entry, 1, Shape(motif, 1, Rasterise(motif, 1), premultiply));
        return entry.rasters.front();
    }
    const std::optional<PixelArea> changed = std::exchange(data.changed, std::nullopt);
    if (entry.rasters.empty()) {
        Raster& raster = AddBlank(entry, 1, {.size = motif.picture.Size()}, {pixels.width, pixels.height});
        Send(*raster.texture, pixels, {0, 0, pixels.width, pixels.height}, premultiply);
        return raster;
    }
    if (changed) Send(*entry.rasters.front().texture, pixels, *changed, premultiply);
    return entry.rasters.front();
}

TextureCache::Raster& TextureCache::ForZoom(Entry& entry, const Motif& motif, Zoom zoom) {
    const float limit = LargestZoom(RoughSize(motif), zoom.resting);
    const float wanted = std::min(zoom.shown < zoom.resting * kShrunkAway ? zoom.resting : zoom.shown, limit);
    const float atLeastResting = std::clamp(zoom.resting, wanted, limit);
    if (entry.rasters.empty()) return Request(entry, motif, exact_ ? wanted : atLeastResting, nullptr);

    // The smallest that is sharp enough; failing that, the largest.
    Raster& best = *std::ranges::min_element(entry.rasters, {}, [wanted](const Raster& raster) {
        const bool soft = raster.zoom < wanted * kSoftest;
        return std::pair(soft, std::abs(raster.zoom - wanted));
    });
    if (best.zoom >= wanted * kSoftest && best.zoom <= wanted * kSharpest) return best;
    // Something far too soft is replaced without waiting for the size to settle: it would be seen.
    if (best.zoom * 2 < wanted && !exact_) return Request(entry, motif, atLeastResting, &best);
    return exact_ || HasSettled(entry, wanted) ? Request(entry, motif, wanted, &best) : best;
}

bool TextureCache::HasSettled(Entry& entry, float zoom) const {
    std::erase_if(entry.wishes, [this](const Wish& wish) { return wish.last + 1 < frame_; });
    // Turning a thing disturbs the last digits of its zoom.
    const auto wish = std::ranges::find_if(
        entry.wishes, [zoom](const Wish& earlier) { return std::abs(earlier.zoom - zoom) < zoom * 1e-4f; });
    if (wish == entry.wishes.end()) {
        entry.wishes.push_back({zoom, frame_, frame_});
        return false;
    }
    wish->last = frame_;
    return wish->last - wish->first >= kFramesToSettle;
}

TextureCache::Raster& TextureCache::Request(Entry& entry, const Motif& motif, float zoom, Raster* standIn) {
    const bool ordered = std::ranges::any_of(
        orders_, [&motif](const Order& order) { return KeyOf(order.motif) == KeyOf(motif); });
    if (together_ && IsDrawing(motif)) {
        if (!ordered) PlaceOrder(motif, zoom);
        return standIn ? *standIn : notReady_;
    }
    // A disc is quickly made, and so is a little text.
    const bool quick = !IsDrawing(motif) && lettersMade_ + motif.text.size() <= kLettersAtOnce;
    if (exact_ || quick) {
        lettersMade_ += motif.text.size();
        return Add(entry, zoom, Shape(motif, zoom, Rasterise(motif, zoom), TakesPremultiplied()));
    }
    if (!ordered && orders_.size() < kOrdersAtOnce) PlaceOrder(motif, zoom);
    return standIn ? *standIn : notReady_;
}

void TextureCache::PlaceOrder(const Motif& motif, float zoom) {
    auto shaped = std::make_shared<Shaped>();
    GraphicsDevice& device = *Devices::Current().graphics;
    Order& order = orders_.emplace_back(Order{std::string(motif.text), motif, zoom, shaped, {}});
    order.motif.text = order.text;
    auto finish = [motif = order.motif, zoom, shaped,
                   premultiply = device.TakesPremultiplied()](Bitmap bitmap) {
        if (!bitmap.pixels.empty()) *shaped = Shape(motif, zoom, std::move(bitmap), premultiply);
    };
    order.done =
        IsDrawing(motif)
            ? device.RasteriseInBackground(motif.picture.Name(), InPixels(motif.picture.Size(), zoom), finish)
            : device.RasteriseTextInBackground(order.text, FontPixels(motif, zoom), finish);
}

void TextureCache::CollectOrders() {
    std::erase_if(orders_, [this](Order& order) {
        if (order.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // A damaged drawing is read once more here, where the device can say what is wrong with it.
        Shaped shaped =
            order.shaped->bitmap.pixels.empty()
                ? Shape(order.motif, order.zoom, Rasterise(order.motif, order.zoom), TakesPremultiplied())
                : std::move(*order.shaped);
        Add(EntryFor(order.motif), order.zoom, shaped).lastUsed = frame_ - 1;
        return true;
    });
}

TextureCache::Shaped TextureCache::Shape(const Motif& motif, float zoom, Bitmap bitmap, bool premultiply) {
    Stamp stamp{.size = RoughSize(motif)};
    if (!motif.text.empty()) {
        stamp.size = Vec2{bitmap.width, bitmap.height} / zoom;
    } else if (!motif.picture) {
        stamp.margin = stamp.size / Vec2{InPixels(stamp.size, zoom)};
    }
    if (bitmap.pixels.empty()) bitmap = {1, 1};
    if (motif.rim > 0) {
        const int margin = static_cast<int>(std::ceil(motif.rim * zoom)) + 1;
        stamp.margin = stamp.size / Vec2{bitmap.width, bitmap.height} * static_cast<float>(margin);
        bitmap = MakeRim(bitmap, motif.rim * zoom, margin);
    }
    if (motif.trimmed && IsDrawing(motif)) stamp.part = Trim(bitmap);
    if (premultiply) {
        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(),
                               [](Pixel pixel) { return Premultiplied(pixel); });
    }
    return {std::move(bitmap), stamp};
}

TextureCache::Raster& TextureCache::Add(Entry& entry, float zoom, const Shaped& shaped) {
    Raster& raster = AddBlank(entry, zoom, shaped.stamp, {shaped.bitmap.width, shaped.bitmap.height});
    raster.texture->Update(shaped.bitmap, {0, 0});
    return raster;
}

TextureCache::Raster& TextureCache::AddBlank(Entry& entry, float zoom, Stamp stamp, glm::ivec2 size) {
    const std::size_t pixels = static_cast<std::size_t>(size.x) * size.y;
    pixelsMade_ += pixels;
    std::unique_ptr<Texture> texture = Devices::Current().graphics->MakeTexture(size);
    stamp.texture = texture.get();
    return entry.rasters.emplace_back(Raster{std::move(texture), stamp, zoom, pixels, 0});
}

void TextureCache::FreeIdleBeyond(std::size_t allowedPixels) {
    std::vector<Raster*> idle;
    for (auto& [key, entry] : entries_) {
        for (Raster& raster : entry.rasters) {
            if (raster.lastUsed != frame_) idle.push_back(&raster);
        }
    }
    std::ranges::sort(idle, std::greater{}, &Raster::lastUsed);
    std::size_t total = 0;
    for (Raster* raster : idle) {
        total += raster->pixels;
        if (total > allowedPixels) raster->texture.reset();
    }
    for (auto& [key, entry] : entries_) {
        std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.texture; });
    }
    std::erase_if(entries_, [](const auto& item) { return item.second.rasters.empty(); });
}

}  // namespace shop
