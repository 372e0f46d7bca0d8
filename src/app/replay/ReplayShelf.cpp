/*
 * Keeps runs on disk as a last and a best file per key, then trims the folder to its limits. Keep
 * encodes the run once and writes the last file first; it then reads the stored best back and
 * compares scores before it may write the same bytes there. Trim comes after both writes, so its
 * totals include the new files.
 */
#include "app/replay/ReplayShelf.hpp"

#include "app/replay/ReplayFile.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/AtomicFile.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <utility>
#include <vector>

ReplayShelf::ReplayShelf(std::filesystem::path dataFolder, host::FileSystem& files)
    : folder_(std::move(dataFolder) / kFolder), files_(files) {}

std::string ReplayShelf::KeyOf(const Replay& replay) {
    if (!replay.mission.empty()) {
        std::string digits;
        // Drops all but digits and dashes, so "Mission 3-2" gives "mission-3-2" and no path
        // separator can get into the file name.
        for (char c : replay.mission)
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') digits += c;
        return "mission-" + digits;
    }
    std::string key;
    // A stretch of other characters becomes one dash, and none is put in front: " Boss__Test!"
    // gives "boss-test-" here, and the loop below takes the last dash off.
    for (char c : replay.header.scene) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!key.empty() && key.back() != '-')
            key += '-';
    }
    while (!key.empty() && key.back() == '-') key.pop_back();
    return key.empty() ? "run" : key;
}

std::filesystem::path ReplayShelf::LastOf(std::string_view key) const {
    return folder_ / (std::string(key) + ".last" + std::string(kExtension));
}

std::filesystem::path ReplayShelf::BestOf(std::string_view key) const {
    return folder_ / (std::string(key) + ".best" + std::string(kExtension));
}

bool ReplayShelf::Save(const std::filesystem::path& file, const std::string& bytes) {
    host::AtomicFile atomic(file, files_);
    if (std::error_code ec = atomic.Save(bytes)) {
        host::Log::Warning("replay " + file.string() + " could not be saved (" + ec.message() + ")");
        return false;
    }
    return true;
}

bool ReplayShelf::Keep(const Replay& replay) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        host::Log::Warning("replay folder " + folder_.string() + " could not be made (" + ec.message() + ")");
        return false;
    }
    const std::string bytes = ReplayFile::Encode(replay);
    const std::string key = KeyOf(replay);
    const std::filesystem::path last = LastOf(key), best = BestOf(key);
    if (!Save(last, bytes)) return false;

    host::AtomicFile kept(best, files_);
    host::AtomicFile::LoadResult loaded = kept.Load();
    // Any status but Loaded counts as no best, so the first run of a key becomes its best without
    // a comparison.
    bool better = loaded.status != host::AtomicFile::LoadStatus::Loaded;
    if (!better) {
        Replay old;
        if (auto error = ReplayFile::Decode(loaded.bytes, old)) {
            host::Log::Warning("replay " + best.string() + " at byte " + std::to_string(error->offset) + ": " +
                               error->message + "; the new run replaces it");
            better = true;
        } else {
            // A tie keeps the older best: 500 against 500 writes nothing.
            better = replay.score > old.score;
        }
    }
    // A failure here is only logged: the last run is already stored, and that is what the result
    // reports.
    if (better) Save(best, bytes);
    Trim(last, best);
    return true;
}

void ReplayShelf::Trim(const std::filesystem::path& keepA, const std::filesystem::path& keepB) {
    struct Kept {
        std::filesystem::file_time_type time;
        std::filesystem::path path;
        std::uintmax_t bytes;
        bool operator<(const Kept& o) const { return time < o.time; }
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code ignored;
        if (it->path().extension() != kExtension || !it->is_regular_file(ignored)) continue;
        kept.push_back({it->last_write_time(ignored), it->path(), it->file_size(ignored)});
        total += kept.back().bytes;
    }
    std::sort(kept.begin(), kept.end());
    std::size_t count = kept.size();
    // Goes from oldest to newest. With 41 files under the byte limit, the first successful removal
    // brings count to 40 and the next pass stops.
    for (const Kept& k : kept) {
        if (count <= kMostFiles && total <= kMostBytes) break;
        // The two protected paths are tested before Remove is called. A file whose removal fails
        // stays in both totals, so the next oldest is tried as well.
        if (k.path == keepA || k.path == keepB || files_.Remove(k.path)) continue;
        --count;
        total -= k.bytes;
    }
}
