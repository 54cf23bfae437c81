#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/bitmap.h"

/// Whole files, by a folder and a name below it. A name that would lead out of the folder is refused. Nothing
/// here throws: each failure is an error in the log.
namespace shop::Files {

std::optional<std::string> Read(const std::filesystem::path& folder, const std::string& name);

/// What becomes of a file already at the name being written.
enum class Earlier {
    Replaced,  ///< Once the new one is complete.
    Kept,      ///< And the writing fails, as where another copy of the game has just taken the name.
};

/// An earlier file of that name is replaced.
[[nodiscard]] bool Write(const std::filesystem::path& folder, const std::string& name,
                         std::string_view bytes);

[[nodiscard]] bool WritePng(const std::filesystem::path& folder, const std::string& name,
                            const Bitmap& bitmap);

/// `WritePng` on another thread, a file at a time, since encoding a screenful takes several frames' time.
class PngWriting {
public:
    /// Not while `Busy`.
    void Begin(const std::filesystem::path& folder, const std::string& name, Bitmap bitmap, Earlier earlier);
    bool Busy() const { return fault_.valid(); }
    /// Says once whether the file was written, when it is over; a failure is logged then.
    std::optional<bool> Finished();

private:
    std::future<std::string> fault_;  ///< Empty when the file was written.
};

/// The "file://" address at which a browser finds the file.
std::string LinkTo(const std::filesystem::path& file);

}  // namespace shop::Files
