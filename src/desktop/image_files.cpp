#include "desktop/image_files.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "desktop/sdl_handles.h"
#include "platform/core/log.h"

namespace shop::desktop::ImageFiles {
namespace {

using StreamHandle = SdlHandle<SDL_RWops, SDL_RWclose>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// An ordinary JPEG file has about ten. Each takes a few bytes of the file, and a pass over the whole
/// picture.
constexpr int kMostJpegScans = 100;

StreamHandle Reading(std::string_view bytes) {
    return StreamHandle(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::int64_t value = 0;
    if (at + length > bytes.size()) return 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// Only the chunks that make up the picture. The library would unpack the others too, to megabytes each.
/// Empty for a file that is cut short, whose end the library would not notice.
std::string BarePng(std::string_view bytes) {
    static constexpr std::array<std::string_view, 5> kNeeded{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    constexpr std::size_t kChunkFrame = 12;
    std::string bare(kPngSignature);
    bytes.remove_prefix(kPngSignature.size());
    while (bytes.size() >= kChunkFrame) {
        const std::string_view chunk = bytes.substr(0, kChunkFrame + BigEndian(bytes, 0, 4));
        const std::string_view kind = chunk.substr(4, 4);
        if (std::ranges::count(kNeeded, kind) > 0) bare += chunk;
        if (kind == "IEND") return bare;
        bytes.remove_prefix(chunk.size());
    }
    return {};
}

/// The longer side that the file declares, or 0. A small file can declare gigabytes of pixels.
std::int64_t PngSide(std::string_view bytes) {
    if (bytes.find("IHDR") != 12) return 0;
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

int JpegScans(std::string_view bytes) {
    constexpr std::string_view kScan = "\xff\xda";
    int scans = 0;
    for (std::size_t at = bytes.find(kScan); at != bytes.npos; at = bytes.find(kScan, at + 1)) ++scans;
    return scans;
}

std::int64_t JpegSide(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return 0;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::int64_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        // Padding, markers without a length and other kinds of frame could hide the real size.
        if (marker != 0xc4 && marker != 0xdb && marker != 0xdd && (marker < 0xe0 || marker == 0xff)) return 0;
    }
    return 0;
}

}  // namespace

std::optional<Vec2> SvgSize(const std::filesystem::path& file) {
    constexpr std::string_view kViewBox = "viewBox=\"";
    const std::string svg = ReadFile(file);
    const std::size_t at = svg.find(kViewBox);
    if (at == svg.npos) return {};
    std::istringstream numbers(svg.substr(at + kViewBox.size(), 80));
    Vec2 corner;
    Vec2 size;
    if (!(numbers >> corner.x >> corner.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0) return {};
    return size;
}

Bitmap RasteriseSvg(const std::filesystem::path& file, glm::ivec2 pixels) {
    std::string svg = ReadFile(file);
    const std::size_t tagEnd = svg.find('>', svg.find("<svg"));
    if (tagEnd == svg.npos) return {};
    // The library's own scaling leaves a half-covered last row or column, which shows as a seam between
    // tiles. Of two attributes with one name it takes the later.
    svg.insert(tagEnd, Format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y));
    return ToBitmap(SurfaceHandle(IMG_LoadSVG_RW(Reading(svg).get())));
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string bytes;
    const SurfaceHandle surface = ViewOf(bitmap);
    const SdlHandle<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    if (!surface || !stream) return {};
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return IMG_SavePNG_RW(surface.get(), stream.get(), 0) == 0 ? bytes : std::string();
}

std::optional<Bitmap> Decode(std::string_view bytes, int longestSide) {
    const auto fits = [&](std::int64_t side) { return side > 0 && side <= longestSide; };
    Bitmap bitmap;
    if (bytes.starts_with(kPngSignature)) {
        const std::string png = BarePng(bytes);
        if (fits(PngSide(png))) bitmap = ToBitmap(SurfaceHandle(IMG_LoadPNG_RW(Reading(png).get())));
    } else if (fits(JpegSide(bytes)) && JpegScans(bytes) <= kMostJpegScans) {
        bitmap = ToBitmap(SurfaceHandle(IMG_LoadJPG_RW(Reading(bytes).get())));
    }
    if (bitmap.pixels.empty()) return {};
    return bitmap;
}

}  // namespace shop::desktop::ImageFiles
