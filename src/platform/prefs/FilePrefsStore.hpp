#pragma once
// The preferences store kept in one file, "prefs", in the player's data folder (see DataFolder).
//
// The file is a RecordFile of kind "starwake-prefs": one record per key, keys in byte order,
//     i <key> <decimal int>      f <key> <the float's 32 bits, 8 hex digits>      s <key> <bytes>
// so every float reads back bit for bit (NaN payloads and -0 included) and keys and strings may
// hold any bytes. Loading happens in the constructor; a file that is damaged (cut short, bad
// checksum, unknown version, a malformed value, a key twice) or cannot be read is reported with
// its path and the byte where reading failed, renamed aside (AtomicFile::SetAside) and the store
// starts empty. Should that rename fail, the damaged file is never overwritten: saves fail until
// it can be moved.
//
// A getter asked for another type than the key holds returns its fallback (an int is not read as
// a float); a setter replaces the key whatever type it held. Setters only mark the store dirty;
// Flush writes the file (AtomicFile::Save) and the destructor flushes. A failed save leaves the
// old file in place, logs an error once per kind of failure and keeps the changes pending.
// Main thread only.
#include "platform/prefs/AtomicFile.hpp"
#include "platform/prefs/FileSystem.hpp"
#include "platform/prefs/PrefsStore.hpp"
#include "platform/prefs/RecordFile.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace host {

class FilePrefsStore final : public PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs";
    using Value = PrefsValue;
    using Values = PrefsValues;

    /// The file's bytes for `values`.
    static std::string Encode(const Values& values);
    /// Reads a whole file into `values`, or says where it is wrong (then `values` is unusable).
    static std::optional<RecordFile::Error> Decode(std::string_view bytes, Values& values);

    /// Loads the preferences of `folder` (which should exist) through the real file system.
    explicit FilePrefsStore(const std::filesystem::path& folder);
    /// The same through `files`, which must outlive the store.
    FilePrefsStore(const std::filesystem::path& folder, FileSystem& files);
    ~FilePrefsStore() override;
    FilePrefsStore(const FilePrefsStore&) = delete;
    FilePrefsStore& operator=(const FilePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    PrefsKind KindOf(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    PrefsValues All() const override { return values_; }
    bool Flush() override;

    /// The preferences file.
    const std::filesystem::path& Path() const { return file_.Path(); }
    /// True while changes wait for a successful Flush.
    bool IsDirty() const { return dirty_; }

private:
    void Load();
    void SetAsideDamaged(const std::string& problem);
    void Set(std::string_view key, Value value);
    void ReportSaveFailure(const std::string& problem);

    AtomicFile file_;
    Values values_;
    bool dirty_ = false;
    bool damagedInPlace_ = false;  // a damaged file that could not be renamed aside yet
    std::string lastFailure_;      // the last save failure logged, so a failing disk logs once
    int failedSaves_ = 0;
};

}  // namespace host
