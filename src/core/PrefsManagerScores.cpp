// PrefsManager's score tables: one text key per entry, read and checked here.
#include "core/PrefsManager.hpp"
#include "core/ScoreTable.hpp"

#include "platform/prefs/DamagedPrefs.hpp"
#include "platform/prefs/PrefsStore.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace {
// Places count from 0 in memory and from 1 in the keys: place 0 of mission 3 is "Scores.3.1".
std::string EntryKey(int mission, std::size_t place) {
    return "Scores." + std::to_string(mission) + "." + std::to_string(place + 1);
}
}  // namespace

ScoreTable PrefsManager::Scores(int mission) {
    ScoreTable table;
    host::PrefsStore* s = store_;
    if (!s) return table;
    // Reading in place order keeps ties stable, because Insert puts an entry below those of equal
    // score already there.
    for (std::size_t place = 0; place < ScoreTable::kSize; ++place) {
        const std::string key = EntryKey(mission, place);
        const host::PrefsKind kind = s->KindOf(key);
        // A missing place does not end the loop: later places may still hold entries, and the
        // table closes the gap.
        if (kind == host::PrefsKind::Missing) continue;
        const std::optional<ScoreEntry> entry =
            kind == host::PrefsKind::String ? ScoreTable::Decode(s->GetString(key)) : std::nullopt;
        // Entries out of order (a file edited by hand) take their places by score.
        if (entry)
            table.Insert(*entry);
        else
            host::DamagedPrefs::SetAside(*s, key, "score table entry", kind == host::PrefsKind::String ? "does not parse" : "is not a text",
                                         "the entry is left out of the table");
    }
    return table;
}

std::optional<std::size_t> PrefsManager::AddScore(int mission, const ScoreEntry& entry) {
    ScoreTable table = Scores(mission);
    const std::optional<std::size_t> place = table.Insert(entry);
    // A run outside the ten leaves the stored table untouched. Without a store the table starts
    // empty, so a place is still returned while StoreScores warns that nothing was kept.
    if (place) StoreScores(mission, table);
    return place;
}

std::size_t PrefsManager::RaiseScore(int mission, std::size_t place, int score) {
    // The table is read afresh, so `place` must be an index into the table as Scores now returns
    // it, not a key number.
    ScoreTable table = Scores(mission);
    const std::size_t now = table.Raise(place, score);
    StoreScores(mission, table);
    return now;
}

std::vector<int> PrefsManager::ScoredMissions() {
    std::vector<int> missions;
    host::PrefsStore* s = store_;
    if (!s) return missions;
    constexpr std::string_view kPrefix = "Scores.";
    const host::PrefsValues all = s->All();
    // The map is sorted, so the keys with this prefix lie together, starting at lower_bound.
    for (auto it = all.lower_bound(kPrefix); it != all.end() && it->first.starts_with(kPrefix); ++it) {
        const std::string_view rest = std::string_view(it->first).substr(kPrefix.size());
        int mission = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), mission);
        // The number must be followed by a dot: "Scores.12.3" gives 12, while "Scores.12" and
        // "Scores.x.1" are passed over. The end is tested before `*end` is read.
        if (error == std::errc{} && end != rest.data() + rest.size() && *end == '.' && mission >= 0) missions.push_back(mission);
    }
    // Keys come in byte order ("Scores.10" before "Scores.2"); only a table Scores reads counts.
    std::sort(missions.begin(), missions.end());
    // unique drops only neighbouring repeats, so it relies on the sort; a full table contributes
    // its mission ten times.
    missions.erase(std::unique(missions.begin(), missions.end()), missions.end());
    // Scores also sets unreadable entries aside, so this query can change the store. It runs after
    // the walk over the keys has ended.
    std::erase_if(missions, [this](int mission) { return Scores(mission).entries().empty(); });
    return missions;
}

void PrefsManager::StoreScores(int mission, const ScoreTable& table) {
    host::PrefsStore* s = StoreOrWarn("Scores");
    if (!s) return;
    const auto& entries = table.entries();
    // Goes through all the places, not just the filled ones: deleting the rest removes keys left
    // from a longer or gapped table, which would otherwise come back on the next read.
    for (std::size_t place = 0; place < ScoreTable::kSize; ++place) {
        const std::string key = EntryKey(mission, place);
        if (place < entries.size())
            s->SetString(key, ScoreTable::Encode(entries[place]));
        else
            s->DeleteKey(key);
    }
}
