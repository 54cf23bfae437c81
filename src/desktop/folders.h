#pragma once

#include <filesystem>

namespace shop::desktop {

/// The installed assets beside this program, or else those of the source tree it was built from.
std::filesystem::path AssetFolder();

/// The game's own folders under the user's XDG ones. They may not exist yet.
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultCacheFolder();

/// A new, private folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace shop::desktop
