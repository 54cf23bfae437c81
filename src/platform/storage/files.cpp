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

/// Writes `bytes` to a draft beside `path`, which `place` puts where it belongs, and removes what is left of
/// the draft. Logs nothing, so that any thread may call it. Empty when the file was written.
std::string FaultInPlacing(const fs::path& path, std::string_view bytes,
                           const std::function<std::string(const fs::path& draft)>& place) {
    // Another copy of the game writing the same name has a draft of its own.
    const fs::path draft = Format("{}.{}.part", path.string(), getpid());
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);

    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    std::string fault = file ? place(draft) : "cannot write " + path.string();
    std::error_code ignored;
    fs::remove(draft, ignored);
    return fault;
}

/// Likewise, replacing an earlier file of that name.
std::string FaultInWriting(const fs::path& folder, const std::string& name, std::string_view bytes) {
    if (std::string fault = FaultInName(name); !fault.empty()) return fault;
    const fs::path path = folder / name;
    return FaultInPlacing(path, bytes, [&](const fs::path& draft) {
        std::error_code failure;
        fs::rename(draft, path, failure);
        return failure ? "cannot write " + path.string() : "";
    });
}

/// Likewise, under the first free name of a series in one folder.
std::string FaultInNumbering(const fs::path& folder, const Numbered& names, std::string_view bytes) {
    if (std::string fault = FaultInName(names(1)); !fault.empty()) return fault;
    return FaultInPlacing(folder / names(1), bytes, [&](const fs::path& draft) {
        for (int number = 1;; ++number) {
            const std::string name = names(number);
            if (std::string fault = FaultInName(name); !fault.empty()) return fault;
            // Unlike a rename, a link fails where a file is already there, as another copy of the game may
            // have put one there meanwhile.
            std::error_code failure;
            fs::create_hard_link(draft, folder / name, failure);
            if (failure != std::errc::file_exists) {
                return failure ? "cannot write " + (folder / name).string() : "";
            }
        }
    });
}

/// The PNG of `bitmap`, given the device that encodes, to `write`. Logs nothing either.
std::string FaultInWritingPng(GraphicsDevice& graphics, const Bitmap& bitmap,
                              const std::function<std::string(std::string_view png)>& write) {
    const std::string png = graphics.EncodePng(bitmap);
    return png.empty() ? "cannot encode a picture" : write(png);
}

/// The same on another thread.
std::future<std::string> FaultInWritingPngLater(Bitmap bitmap,
                                                std::function<std::string(std::string_view png)> write) {
    return std::async(std::launch::async,
                      [graphics = Devices::Current().graphics, bitmap = std::move(bitmap),
                       write = std::move(write)] { return FaultInWritingPng(*graphics, bitmap, write); });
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
    return Logged(FaultInWriting(folder, name, bytes));
}

bool WritePng(const fs::path& folder, const std::string& name, const Bitmap& bitmap) {
    return Logged(FaultInWritingPng(*Devices::Current().graphics, bitmap,
                                    [&](std::string_view png) { return FaultInWriting(folder, name, png); }));
}

void PngWriting::Begin(const fs::path& folder, const std::string& name, Bitmap bitmap) {
    fault_ = FaultInWritingPngLater(std::move(bitmap), [folder, name](std::string_view png) {
        return FaultInWriting(folder, name, png);
    });
}

void PngWriting::Begin(const fs::path& folder, Numbered names, Bitmap bitmap) {
    fault_ =
        FaultInWritingPngLater(std::move(bitmap), [folder, names = std::move(names)](std::string_view png) {
            return FaultInNumbering(folder, names, png);
        });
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
