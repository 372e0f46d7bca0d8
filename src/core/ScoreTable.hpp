#pragma once
// A mission's ten best scores, best first, each with the date it was flown ("YYYY-MM-DD"), the
// difficulty, the hangar (the levels of Armor, MainGun, Defenders and Drones, as Upgrade::kTypes
// orders them) and the game speed in percent. A score equal to one in the table goes below it:
// the earlier run keeps its place. A score below the tenth is not kept.
//
// The profile keeps entry n (1 to 10) of mission m as the text "Scores.<m>.<n>" in the form
// Encode writes: "<score> <date> <difficulty> <armor>,<gun>,<defenders>,<drones> <speed>".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScoreEntry {
    int score = 0;
    std::string date;
    float difficulty = 0;
    std::array<int, 4> hangar{};
    int gameSpeed = 100;

    bool operator==(const ScoreEntry&) const = default;
};

class ScoreTable {
public:
    static constexpr std::size_t kSize = 10;

    /// Best first; at most kSize.
    const std::vector<ScoreEntry>& entries() const { return entries_; }
    /// Places `entry` by its score; returns its place (0 = best), or nullopt when it is below
    /// a full table's last (the table is unchanged).
    std::optional<std::size_t> Insert(const ScoreEntry& entry);
    /// The entry at `place` now scores `score` (a run whose points went on landing after it
    /// was entered): it moves up past lower scores; returns its place afterwards. A lower score
    /// or a place outside the table changes nothing (the place is returned as it was).
    std::size_t Raise(std::size_t place, int score);

    /// The stored form of an entry (above); Decode reads it back, or nullopt for a text the
    /// game could not have written (a field missing or extra, a date that is no date, a
    /// negative score, a difficulty that is not finite, a level or speed below 0).
    static std::string Encode(const ScoreEntry& entry);
    static std::optional<ScoreEntry> Decode(std::string_view text);

private:
    std::vector<ScoreEntry> entries_;
};
