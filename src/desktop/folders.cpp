/*
 * Works out where assets, saved data and cached files live, and manages a scratch folder. Only the
 * scratch folder is created here.
 */
#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/app.h"

namespace shop::desktop {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative value gives an empty path, which tells the caller to use its
// fallback.
fs::path FolderInVariable(const char* variable) {
    const char* value = std::getenv(variable);
    // The XDG rules say to ignore a relative path.
    return value && fs::path(value).is_absolute() ? value : fs::path();
}

fs::path HomeFolder() {
    if (fs::path home = FolderInVariable("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

// With HOME=/home/u and no XDG_CACHE_HOME, the cache goes in .cache under /home/u, in a folder
// named by the identifier.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    const fs::path base = FolderInVariable(variable);
    return (base.empty() ? HomeFolder() / belowHome : base) / App::kIdentifier;
}

}  // namespace

fs::path AssetFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = (programFolder / SHOP_INSTALLED_ASSETS).lexically_normal();
    // With an error code, a missing folder counts as a no and does not throw.
    return fs::is_directory(installed / "art", error) ? installed : SHOP_SOURCE_ASSETS;
}

fs::path DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path DefaultCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "shopday-XXXXXX";
    // mkdtemp writes the chosen letters over the X's, so the name must be a writable string.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A destructor must not throw, so failures are dropped.
    fs::remove_all(path_, ignored);
}

}  // namespace shop::desktop
