/*
 * Imitates the graphics device and the preference store without a screen or a disk. Drawings and
 * lines of text become solid white blocks of the size asked for, and the requests are noted in the
 * device's fields. The background variants do their work before they return, so the callback has
 * already run when the caller gets its future. Textures keep no pixels: they check the area of
 * each update and take a new version number from the device.
 */
#include "support/fake_devices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/draw/draw_list.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

constexpr Pixel kSolid{255, 255, 255, 255};

class FakeTexture : public Texture {
public:
    // All textures draw versions from one counter on the device, so no two ever share a number.
    // The destructor writes to the device as well, which therefore has to outlive its textures.
    FakeTexture(FakeGraphics& device, glm::ivec2 size)
        : device_(device), size_(size), version_(++device.textureVersions) {
        ++device_.liveTextures;
    }
    ~FakeTexture() override { --device_.liveTextures; }

    void Update(const Bitmap& part, glm::ivec2 at) override {
        // A real texture would write past its memory, or refuse the whole part.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, glm::ivec2{0})) &&
                    glm::all(glm::lessThanEqual(at + glm::ivec2{part.width, part.height}, size_)))
            << "a part at " << at.x << ", " << at.y << " of " << part.width << " x " << part.height
            << " in a texture of " << size_.x << " x " << size_.y;
        EXPECT_EQ(part.pixels.size(), static_cast<std::size_t>(part.width) * part.height);
        device_.updates.push_back({at.x, at.y, part.width, part.height});
        version_ = ++device_.textureVersions;
    }
    std::uint64_t Version() const override { return version_; }

private:
    FakeGraphics& device_;
    glm::ivec2 size_;
    std::uint64_t version_;
};

std::future<void> Finished(const std::function<void(Bitmap)>& finish, Bitmap bitmap) {
    // The callback runs on the calling thread, before the future exists.
    finish(std::move(bitmap));
    std::promise<void> done;
    done.set_value();
    return done.get_future();
}

}  // namespace

std::optional<Vec2> FakeGraphics::DrawingSize(std::string_view name) {
    std::ifstream file(Devices::Current().assetFolder / "art" / (std::string(name) + ".svg"));
    std::string tag;
    // Only the text up to the first > is read, so viewBox has to stand in the first tag. A missing
    // file leaves the tag empty and ends in no size.
    std::getline(file, tag, '>');
    const std::size_t box = tag.find("viewBox=\"");
    Vec2 size;
    if (box == std::string::npos) return {};
    // The first two numbers are skipped and not counted by sscanf, so 2 means a full match: "0 0
    // 120 80" gives 120 x 80.
    if (std::sscanf(&tag[box], "viewBox=\"%*f %*f %f %f", &size.x, &size.y) != 2) return {};
    return size;
}

Bitmap FakeGraphics::Rasterise(std::string_view, glm::ivec2 pixels) {
    rasterised.push_back(pixels);
    return {pixels.x, pixels.y, kSolid};
}

std::future<void> FakeGraphics::RasteriseInBackground(std::string_view name, glm::ivec2 pixels,
                                                      std::function<void(Bitmap)> finish) {
    ++rasterisedInBackground;
    // Going through Rasterise also notes the size in rasterised.
    return Finished(finish, Rasterise(name, pixels));
}

Bitmap FakeGraphics::RasteriseText(std::string_view line, int fontPixels) {
    linesRasterised.emplace_back(line);
    // Four bytes at 20 font pixels are 0.5 * 4 * 20 = 40 pixels wide. Fractions are cut off.
    const glm::ivec2 size = Vec2{TextWidth(line), kLineHeight} * static_cast<float>(fontPixels);
    return {size.x, size.y, kSolid};
}

std::future<void> FakeGraphics::RasteriseTextInBackground(std::string_view line, int fontPixels,
                                                          std::function<void(Bitmap)> finish) {
    return Finished(finish, RasteriseText(line, fontPixels));
}

std::unique_ptr<Texture> FakeGraphics::MakeTexture(glm::ivec2 size) {
    return std::make_unique<FakeTexture>(*this, size);
}

Bitmap FakeGraphics::Screenshot() {
    return Capture(DrawList{});
}

Bitmap FakeGraphics::Capture(const DrawList&) {
    return {Screen::Size().x, Screen::Size().y, kSolid};
}

// The "file" is the width, a line break and the raw pixels.
std::string FakeGraphics::EncodePng(const Bitmap& bitmap) {
    return std::to_string(bitmap.width) + "\n" +
           std::string(reinterpret_cast<const char*>(bitmap.pixels.data()),
                       bitmap.pixels.size() * sizeof(Pixel));
}

std::optional<Bitmap> FakeGraphics::Decode(std::string_view bytes, int longestSide) {
    // atoi stops at the line break and gives 0 for text without a leading number, which the next
    // line rejects.
    const int width = std::atoi(std::string(bytes.substr(0, 8)).c_str());
    if (width <= 0 || width > longestSide) return {};
    bytes.remove_prefix(bytes.find('\n') + 1);
    // The height is not stored but worked out: 6 pixels at a width of 2 make 3 rows. An incomplete
    // last row is dropped.
    Bitmap bitmap(width, static_cast<int>(bytes.size() / sizeof(Pixel)) / width);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), bytes.data(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

std::future<std::optional<Bitmap>> FakeGraphics::DecodeInBackground(std::string bytes, int longestSide) {
    std::promise<std::optional<Bitmap>> decoded;
    decoded.set_value(Decode(bytes, longestSide));
    return decoded.get_future();
}

void FakePrefsStore::Commit(const PrefChanges& changes) {
    for (const auto& [key, value] : changes) {
        // A key without a value is a deletion.
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
}

}  // namespace shop
