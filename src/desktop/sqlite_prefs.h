#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/storage/prefs_store.h"

struct sqlite3;

namespace shop::desktop {

/// Keeps the preferences in prefs.db. Trouble with the file never stops the game: a damaged one is set aside,
/// and when saving fails it warns once and plays on. Only the first copy of the game on a folder saves there.
class SqlitePrefs : public PrefsStore {
public:
    explicit SqlitePrefs(const std::filesystem::path& folder);
    ~SqlitePrefs() override;

    PrefValues Load() override;
    void Commit(const PrefChanges& changes) override;

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    bool ClaimFolder();
    PrefValues OpenForWriting();
    PrefValues ReadWithoutWriting() const;
    void SetAside();
    void WarnOnce(std::string_view reason);

    std::filesystem::path file_;
    int folderLock_ = -1;
    Database database_;  ///< Null when this run cannot save.
    /// What failed to be saved goes along with the next changes, so the file only holds states the game had.
    PrefChanges unsaved_;
    bool warned_ = false;
};

}  // namespace shop::desktop
