/*
 * Keeps a mission's best runs sorted from highest to lowest score, at most kSize of them, and
 * converts single entries to and from the text kept in the profile. Insert alone decides an
 * entry's place, and Raise reuses it after taking the old entry out. Encode and Decode must agree
 * on the order and separators of the five fields; Decode refuses text that departs from them.
 */
#include "core/ScoreTable.hpp"

#include "platform/compat/Cxx20.hpp"
#include "platform/time/Calendar.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

/// Splits `text` at single spaces into exactly `count` fields.
template <std::size_t N>
bool Fields(std::string_view text, char separator, std::array<std::string_view, N>& out) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // The last field takes all the remaining text, so a surplus separator ends up inside it
        // and is caught at the end: "1,2,3,4,5" split into four leaves "4,5" and fails.
        const std::size_t end = i + 1 < N ? text.find(separator, at) : text.size();
        if (end == std::string_view::npos) return false;
        out[i] = text.substr(at, end - at);
        if (out[i].empty()) return false;
        at = end + 1;
    }
    return out[N - 1].find(separator) == std::string_view::npos;
}

bool Whole(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "12x" fails, as do negative numbers and those too large
    // for int.
    return error == std::errc{} && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::optional<std::size_t> ScoreTable::Insert(const ScoreEntry& entry) {
    // Below every entry of equal score: the earlier run keeps its place.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.score,
                                     [](int score, const ScoreEntry& e) { return score > e.score; });
    const auto place = static_cast<std::size_t>(at - entries_.begin());
    // When the table is full, a score equal to the lowest lands at place kSize and is refused.
    if (place >= kSize) return std::nullopt;
    entries_.insert(at, entry);
    if (entries_.size() > kSize) entries_.pop_back();
    return place;
}

std::size_t ScoreTable::Raise(std::size_t place, int score) {
    if (place >= entries_.size() || score <= entries_[place].score) return place;
    ScoreEntry entry = entries_[place];
    entry.score = score;
    // Taken out first, so the entry is not ranked against its old self. With 90, 70, 50, raising
    // place 2 to 80 leaves 90, 70 and inserts at place 1.
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place));
    return *Insert(entry);  // it scores more than before, so it stays in the table
}

std::string ScoreTable::Encode(const ScoreEntry& e) {
    char text[160];
    // Nine significant digits bring a float back exactly: 0.01f is written as 0.00999999978 and
    // reads as the same value.
    std::snprintf(text, sizeof text, "%d %s %.9g %d,%d,%d,%d %d", e.score, e.date.c_str(), static_cast<double>(e.difficulty),
                  e.hangar[0], e.hangar[1], e.hangar[2], e.hangar[3], e.gameSpeed);
    return text;
}

std::optional<ScoreEntry> ScoreTable::Decode(std::string_view text) {
    // These views point into `text`; the date is copied into the entry before returning.
    std::array<std::string_view, 5> f;
    std::array<std::string_view, 4> levels;
    ScoreEntry e;
    if (!Fields(text, ' ', f) || !Whole(f[0], e.score) || !host::Calendar::Valid(f[1]) || !Fields(f[3], ',', levels) ||
        !Whole(f[4], e.gameSpeed))
        return std::nullopt;
    e.date = std::string(f[1]);
    const auto [end, error] = host::cxx::from_chars(f[2].data(), f[2].data() + f[2].size(), e.difficulty);
    // A float parser may accept "inf" or "nan", so finiteness is checked separately.
    if (error != std::errc{} || end != f[2].data() + f[2].size() || !std::isfinite(e.difficulty)) return std::nullopt;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!Whole(levels[i], e.hangar[i])) return std::nullopt;
    return e;
}
