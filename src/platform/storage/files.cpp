#include "platform/storage/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/devices.h"

namespace shop::Files {
namespace {

namespace fs = std::filesystem;

bool StaysInFolder(const std::string& name) {
    const fs::path path(name);
    const bool stays = path.is_relative() && path.has_filename() && name.find('\0') == name.npos &&
                       std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
    if (!stays) Log::Error(Format("the file name \"{}\" leads out of its folder", name));
    return stays;
}

}  // namespace

std::optional<std::string> Read(const fs::path& folder, const std::string& name) {
    if (!StaysInFolder(name)) return {};
    const fs::path path = folder / name;
    std::error_code failure;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, failure)) {
        Log::Error("cannot read " + path.string());
        return {};
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool Write(const fs::path& folder, const std::string& name, std::string_view bytes) {
    if (!StaysInFolder(name)) return false;
    const fs::path path = folder / name;
    const fs::path draft = folder / (name + ".part");
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);

    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (file) fs::rename(draft, path, failure);
    if (file && !failure) return true;

    fs::remove(draft, failure);
    Log::Error("cannot write " + path.string());
    return false;
}

bool WritePng(const fs::path& folder, const std::string& name, const Bitmap& bitmap) {
    const std::string png = Devices::Current().graphics->EncodePng(bitmap);
    if (png.empty()) Log::Error(Format("cannot encode \"{}\"", name));
    return !png.empty() && Write(folder, name, png);
}

std::string LinkTo(const fs::path& file) {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::error_code failure;
    std::string link = "file://";
    for (const unsigned char byte : fs::absolute(file, failure).string()) {
        const bool plain = byte < 128 && (std::isalnum(byte) || kPlainMarks.find(byte) != kPlainMarks.npos);
        link += plain ? std::string(1, byte) : Format("%{:02X}", byte);
    }
    return link;
}

}  // namespace shop::Files
