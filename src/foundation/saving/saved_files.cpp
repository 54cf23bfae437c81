/*
 * Moves data between the scene and files. Texture2DSL writes a corner of its picture as a PNG in
 * the data folder and reads it back, while TxtHandle parses an asset's lines into one list shared
 * for the run.
 */
#include "foundation/saving/saved_files.h"

#include <algorithm>

#include "platform/core/text_tools.h"
#include "platform/devices.h"
#include "platform/storage/files.h"

namespace shop {
namespace {

constexpr int kLongestSide = 8192;

struct Configuration {
    std::vector<std::string> entries;
};

// Rows are matched from the bottom up: cutting a height of 6 to 4 copies row 5 to row 3 and ends
// with row 2 to row 0. A smaller source fills only the bottom left.
Bitmap BottomLeftCorner(const Bitmap& source, int width, int height) {
    Bitmap corner(width, height);
    for (int up = 1; up <= std::min(height, source.height); ++up) {
        for (int x = 0; x < std::min(width, source.width); ++x) {
            corner.At(x, height - up) = source.At(x, source.height - up);
        }
    }
    return corner;
}

}  // namespace

void Texture2DSL::SaveTexture() {
    // Both sides must lie in 1 to 8192, so the default of 0 is refused until a size is set.
    if (!image->picture || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        Log::Error(Format("cannot save \"{}\" as a picture of {} x {}", picName, width, height));
        return;
    }
    const std::filesystem::path& folder = Devices::Current().dataFolder;
    const Bitmap corner = BottomLeftCorner(image->picture.ToBitmap(), width, height);
    if (Files::WritePng(folder, picName + ".png", corner)) Log::Info((folder / picName).string());
}

void Texture2DSL::LoadTexture() {
    const Devices& devices = Devices::Current();
    const auto png = Files::Read(devices.dataFolder, picName + ".png");
    if (!png) return;
    if (auto bitmap = devices.graphics->Decode(*png, kLongestSide)) {
        image->picture = Picture::FromBitmap(std::move(*bitmap));
    } else {
        Log::Error(Format("{}.png is not a picture", picName));
    }
}

std::vector<std::string>& TxtHandle::configAry() {
    return RunState<Configuration>().entries;
}

void TxtHandle::IOLoadTxtFile(const std::string& filePath) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    auto text = Files::Read(Devices::Current().assetFolder, filePath);
    if (!text) return;
    // The mark would otherwise stick to the first name, and a lookup of that name would miss it.
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    // Cleared only after a successful read, so a missing file keeps the earlier entries.
    configAry().clear();
    for (const std::string& line : Split(*text, "\n")) {
        // Splits at the first sign: "a=b=c" gives "a" and "b=c". Values are trimmed here, names at
        // lookup.
        const std::size_t equals = line.find('=');
        if (equals == line.npos) continue;
        configAry().push_back(line.substr(0, equals));
        configAry().push_back(Trimmed(line.substr(equals + 1)));
    }
}

std::optional<std::string> TxtHandle::TxtReadStr(const std::string& str) {
    if (configAry().empty()) IOLoadTxtFile(kDefaultFile);
    const std::vector<std::string>& entries = configAry();
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (Trimmed(entries[i]) == str) return entries[i + 1];
    }
    return {};
}

}  // namespace shop
