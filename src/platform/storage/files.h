#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/bitmap.h"

/// Whole files, by a folder and a name below it. A name that would lead out of the folder is refused. Nothing
/// here throws: each failure is an error in the log.
namespace shop::Files {

std::optional<std::string> Read(const std::filesystem::path& folder, const std::string& name);

/// An earlier file of that name is replaced.
[[nodiscard]] bool Write(const std::filesystem::path& folder, const std::string& name,
                         std::string_view bytes);

[[nodiscard]] bool WritePng(const std::filesystem::path& folder, const std::string& name,
                            const Bitmap& bitmap);

/// The names of a series, such as "photos/photo-001.png", by their numbers from 1.
using Numbered = std::function<std::string(int number)>;

/// `WritePng` on another thread, a file at a time, since encoding a screenful takes several frames' time.
class PngWriting {
public:
    /// Not while `Busy`.
    void Begin(const std::filesystem::path& folder, const std::string& name, Bitmap bitmap);
    /// Under the first name of the series at which there is nothing, also where another copy of the game
    /// has just taken one.
    void Begin(const std::filesystem::path& folder, Numbered names, Bitmap bitmap);
    bool Busy() const { return fault_.valid(); }
    /// Says once whether the file was written, when it is over; a failure is logged then.
    std::optional<bool> Finished();

private:
    std::future<std::string> fault_;  ///< Empty when the file was written.
};

/// The "file://" address at which a browser finds the file.
std::string LinkTo(const std::filesystem::path& file);

}  // namespace shop::Files
