/*
 * Maps the preferences between a typed in-memory map and the record text of one file. Loading
 * decodes into a separate map that replaces values_ only if the whole file parsed; otherwise the
 * file is set aside. Setters and deletes work on values_ alone and raise dirty_ on a real change,
 * which Flush later encodes, saves and clears. damagedInPlace_ links the two ends: loading sets it
 * when the rename failed, and Flush must then move the old file away before it may save.
 */
#include "platform/prefs/FilePrefsStore.hpp"

#include "platform/compat/Cxx20.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/PosixFileSystem.hpp"
#include "platform/prefs/RecordFile.hpp"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace host {
namespace {

constexpr std::string_view kKind = "starwake-prefs";
// Decode accepts exactly this version, so raising it alone would make every existing file count as
// damaged.
constexpr int kVersion = 1;

std::optional<RecordFile::Error> ParseInt(const RecordFile::Field& field, int& value) {
    const std::string_view text = field.bytes;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "42x"; a number too large for int arrives as an error in ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return RecordFile::Error{field.offset, "malformed int value"};
    return std::nullopt;
}

std::optional<RecordFile::Error> ParseFloatBits(const RecordFile::Field& field, float& value) {
    const std::string_view text = field.bytes;
    std::uint32_t bits = 0;
    bool ok = text.size() == 8;
    // Only the lower-case digits that Encode writes pass; from_chars by itself would also take
    // upper-case ones.
    for (char c : text) ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    // The result needs no check: eight hex digits always fit in 32 bits. "3f800000" becomes 1.0f.
    if (ok) std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (!ok) return RecordFile::Error{field.offset, "malformed float value (expected 8 hex digits)"};
    value = cxx::bit_cast<float>(bits);
    return std::nullopt;
}

}  // namespace

// Keys already in `values` would count as duplicates, so callers pass an empty map. Errors carry
// the offset of the record, key or value at fault.
std::optional<RecordFile::Error> FilePrefsStore::Decode(std::string_view bytes, Values& values) {
    RecordFile::Decoded decoded = RecordFile::Decode(bytes, kKind, kVersion);
    if (decoded.error) return decoded.error;
    for (const RecordFile::Record& record : decoded.records) {
        // Checking the tag first means the final else below can only be a string record.
        if (record.tag != 'i' && record.tag != 'f' && record.tag != 's')
            return RecordFile::Error{record.offset, std::string("unknown record type '") + record.tag + "'"};
        if (record.fields.size() != 2) return RecordFile::Error{record.offset, "a value record needs a key and a value"};
        const RecordFile::Field& key = record.fields[0];
        const RecordFile::Field& text = record.fields[1];
        // emplace would silently keep the first of two equal keys, so a repeat has to be caught
        // here.
        if (values.find(key.bytes) != values.end()) return RecordFile::Error{key.offset, "duplicate key"};
        if (record.tag == 'i') {
            int value = 0;
            if (auto error = ParseInt(text, value)) return error;
            values.emplace(key.bytes, value);
        } else if (record.tag == 'f') {
            float value = 0;
            if (auto error = ParseFloatBits(text, value)) return error;
            values.emplace(key.bytes, value);
        } else {
            // The field is a view into the file's bytes, so the text is copied to outlive them.
            values.emplace(key.bytes, std::string(text.bytes));
        }
    }
    return std::nullopt;
}

namespace {

// Floats compare by their bits: with == a NaN would differ from itself and mark the store dirty on
// every set, while a change from 0.0 to -0.0 would go unnoticed.
bool SameValue(const std::variant<int, float, std::string>& a, const std::variant<int, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) return cxx::bit_cast<std::uint32_t>(*f) == cxx::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

FilePrefsStore::FilePrefsStore(const std::filesystem::path& folder)
    : FilePrefsStore(folder, PosixFileSystem::Instance()) {}

FilePrefsStore::FilePrefsStore(const std::filesystem::path& folder, FileSystem& files)
    : file_(folder / kFileName, files) {
    Load();
}

FilePrefsStore::~FilePrefsStore() { Flush(); }

void FilePrefsStore::Load() {
    AtomicFile::LoadResult loaded = file_.Load();
    // No file yet is the normal first run: the store stays empty and clean, so nothing is written
    // until a value is set.
    if (loaded.status == AtomicFile::LoadStatus::Missing) return;
    if (loaded.status == AtomicFile::LoadStatus::Unreadable) {
        SetAsideDamaged(loaded.Problem());
        return;
    }
    // Decode may fail after filling in some records, so it works on a local map and a half-read
    // file never reaches values_.
    Values values;
    if (auto error = Decode(loaded.bytes, values)) {
        SetAsideDamaged("is damaged at byte " + std::to_string(error->offset) + ": " + error->message);
        return;
    }
    values_ = std::move(values);
}

void FilePrefsStore::SetAsideDamaged(const std::string& problem) {
    damagedInPlace_ = !file_.SetAsideDamaged("preferences file", problem, "starting with empty preferences");
}

bool FilePrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

PrefsKind FilePrefsStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? PrefsKind::Missing : KindOfValue(it->second);
}

int FilePrefsStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    // A missing key and a value of another type both end as a null pointer, and so in the
    // fallback.
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float FilePrefsStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string FilePrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

void FilePrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void FilePrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void FilePrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Setting the value already held returns before dirty_ is raised, so it costs no save. The type
// counts too: int 1 over float 1.0 is a change.
void FilePrefsStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

void FilePrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void FilePrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

std::string FilePrefsStore::Encode(const Values& values) {
    RecordFile file(kKind, kVersion);
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            file.Add('i', {key, std::to_string(*i)});
        } else if (const float* f = std::get_if<float>(&value)) {
            // Eight digits and the terminating NUL.
            char bits[9];
            std::snprintf(bits, sizeof bits, "%08x", static_cast<unsigned>(cxx::bit_cast<std::uint32_t>(*f)));
            file.Add('f', {key, bits});
        } else {
            file.Add('s', {key, std::get<std::string>(value)});
        }
    }
    return file.Finish();
}

bool FilePrefsStore::Flush() {
    if (!dirty_) return true;
    // This has to come before the save, which would otherwise replace the damaged file. On failure
    // both flags stay set, so the next Flush tries the rename again.
    if (damagedInPlace_) {
        std::error_code error;
        auto aside = file_.SetAside(error);
        if (!aside) {
            ReportSaveFailure("the damaged file there could not be renamed aside (" + error.message() + ")");
            return false;
        }
        Log::Warning("damaged preferences file " + Path().string() + " kept as " + aside->string());
        // Cleared before saving, because the file has moved even if the save below fails.
        damagedInPlace_ = false;
    }
    if (std::error_code error = file_.Save(Encode(values_))) {
        ReportSaveFailure(error.message());
        return false;
    }
    if (failedSaves_ > 0)
        Log::Info("preferences saved to " + Path().string() + " after " + std::to_string(failedSaves_) + " failed attempts");
    dirty_ = false;
    failedSaves_ = 0;
    // Forgetting the last problem lets the same one be logged again if it returns after this
    // success.
    lastFailure_.clear();
    return true;
}

// Counts every failure but logs only when the text differs from the previous one: three equal
// failures give one error line, and the next success reports 3 failed attempts.
void FilePrefsStore::ReportSaveFailure(const std::string& problem) {
    ++failedSaves_;
    if (problem == lastFailure_) return;
    lastFailure_ = problem;
    Log::Error("could not save preferences to " + Path().string() + ": " + problem + "; the changes stay pending");
}

}  // namespace host
