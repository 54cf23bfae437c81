/*
 * Holds the shared data behind picture handles: drawings found by name, or bitmaps in memory.
 * `Named` reuses the data of a drawing that is still in use and otherwise asks the graphics device
 * only for its size; the pixels are rasterised when first read. Callers count y from the bottom,
 * while bitmap rows run from the top, so `PixelAt` and `SetPixel` flip it. `SetPixel` also gathers
 * the area that has changed.
 */
#include "platform/draw/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/devices.h"
#include "platform/draw/picture_data.h"

namespace shop {
namespace {

bool Holds(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
}

// The smallest area that holds both. A single pixel at 5, 5 joined by one at 8, 4 gives left 5,
// top 4, width 4, height 2.
PixelArea Including(PixelArea area, int x, int row) {
    const int left = std::min(area.x, x);
    const int top = std::min(area.y, row);
    return {left, top, std::max(area.x + area.width, x + 1) - left,
            std::max(area.y + area.height, row + 1) - top};
}

}  // namespace

Pixel ToPixel(Color color) {
    const auto byte = [](float share) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

const Bitmap& Picture::Data::Pixels() {
    // Bitmaps in memory have no name and are never rasterised.
    if (!name.empty() && bitmap.pixels.empty()) {
        bitmap = Devices::Current().graphics->Rasterise(name, glm::ceil(size));
    }
    return bitmap;
}

Picture Picture::Named(std::string_view name) {
    struct Drawings {
        std::map<std::string, std::weak_ptr<Data>, std::less<>> inUse;
    };
    // The weak pointer does not keep a drawing alive. Once its last handle is gone, `lock` gives
    // nothing and the drawing is loaded anew.
    std::weak_ptr<Data>& known = RunState<Drawings>().inUse[std::string(name)];
    Picture picture;
    picture.data_ = known.lock();
    if (picture) return picture;

    const std::optional<Vec2> size = Devices::Current().graphics->DrawingSize(name);
    if (!size) {
        Log::Error(Format("cannot load the picture assets/art/{}.svg", name));
        return {};
    }
    known = picture.data_ = std::make_shared<Data>(Data{std::string(name), *size, {}, {}});
    return picture;
}

Picture Picture::FromBitmap(Bitmap bitmap) {
    const Vec2 size{bitmap.width, bitmap.height};
    Picture picture;
    picture.data_ = std::make_shared<Data>(Data{{}, size, std::move(bitmap), {}});
    return picture;
}

const std::string& Picture::Name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

Vec2 Picture::Size() const {
    return data_ ? data_->size : Vec2{0};
}

Color Picture::GetPixel(int x, int y) const {
    const Pixel pixel = PixelAt(x, y);
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Pixel Picture::PixelAt(int x, int y) const {
    if (!data_) return {};
    const Bitmap& bitmap = data_->Pixels();
    if (!Holds(bitmap, x, y)) return {};
    // In a picture 10 high, y 0 is row 9.
    return bitmap.At(x, bitmap.height - 1 - y);
}

void Picture::SetPixel(int x, int y, Pixel pixel) const {
    // Named drawings are left alone, as every handle of that name shares them.
    if (!data_ || !data_->name.empty() || !Holds(data_->bitmap, x, y)) return;
    const int row = data_->bitmap.height - 1 - y;
    // Writing the colour that is already there does not widen the changed area.
    if (std::exchange(data_->bitmap.At(x, row), pixel) == pixel) return;
    data_->changed = Including(data_->changed.value_or(PixelArea{x, row, 1, 1}), x, row);
}

Bitmap Picture::ToBitmap() const {
    return Pixels();
}

const Bitmap& Picture::Pixels() const {
    static const Bitmap kNone;
    return data_ ? data_->Pixels() : kNone;
}

}  // namespace shop
