#include "platform/storage/files.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/devices.h"

namespace shop::Files {
namespace {

namespace fs = std::filesystem;

/// Empty when the name stays in its folder.
std::string FaultInName(const std::string& name) {
    const fs::path path(name);
    const bool stays = path.is_relative() && path.has_filename() && name.find('\0') == name.npos &&
                       std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
    return stays ? "" : Format("the file name \"{}\" leads out of its folder", name);
}

/// Logs nothing, so that any thread may call it. Empty when the file was written.
std::string FaultInWriting(const fs::path& folder, const std::string& name, std::string_view bytes,
                           Earlier earlier) {
    if (std::string fault = FaultInName(name); !fault.empty()) return fault;
    const fs::path path = folder / name;
    // Another copy of the game writing the same name has a draft of its own.
    const fs::path draft = folder / Format("{}.{}.part", name, getpid());
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);

    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // Unlike a rename, a link fails where a file is already there.
    if (file && earlier == Earlier::Replaced) fs::rename(draft, path, failure);
    if (file && earlier == Earlier::Kept) fs::create_hard_link(draft, path, failure);
    std::error_code ignored;
    fs::remove(draft, ignored);
    if (file && !failure) return "";
    if (file && failure == std::errc::file_exists) return path.string() + " is already there";
    return "cannot write " + path.string();
}

/// Likewise, given the device that encodes.
std::string FaultInWritingPng(GraphicsDevice& graphics, const fs::path& folder, const std::string& name,
                              const Bitmap& bitmap, Earlier earlier) {
    const std::string png = graphics.EncodePng(bitmap);
    if (png.empty()) return Format("cannot encode \"{}\"", name);
    return FaultInWriting(folder, name, png, earlier);
}

bool Logged(const std::string& fault) {
    if (!fault.empty()) Log::Error(fault);
    return fault.empty();
}

}  // namespace

std::optional<std::string> Read(const fs::path& folder, const std::string& name) {
    if (!Logged(FaultInName(name))) return {};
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
    return Logged(FaultInWriting(folder, name, bytes, Earlier::Replaced));
}

bool WritePng(const fs::path& folder, const std::string& name, const Bitmap& bitmap) {
    return Logged(FaultInWritingPng(*Devices::Current().graphics, folder, name, bitmap, Earlier::Replaced));
}

void PngWriting::Begin(const fs::path& folder, const std::string& name, Bitmap bitmap, Earlier earlier) {
    fault_ = std::async(std::launch::async,
                        [graphics = Devices::Current().graphics, folder, name, bitmap = std::move(bitmap),
                         earlier] { return FaultInWritingPng(*graphics, folder, name, bitmap, earlier); });
}

std::optional<bool> PngWriting::Finished() {
    if (!Busy() || fault_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    return Logged(fault_.get());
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
