/*
 * Each call of Show rewrites every cell that is set, text and colour, so nothing of an earlier
 * table stays behind.
 */
#include "hud/ScoreTableView.hpp"

#include "hud/ScoreTracker.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>

void ScoreTableView::Show(const ScoreTable& table, std::optional<std::size_t> highlight) {
    const auto& entries = table.entries();
    // A place past the last entry becomes no highlight, so a blank row is never marked.
    highlighted_ = highlight && *highlight < entries.size() ? highlight : std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Cells cells = i < entries.size() ? Row(i, entries[i]) : Cells{};
        for (std::size_t c = 0; c < kColumns; ++c) {
            host::Text* cell = rows[i][c];
            if (!cell) continue;
            cell->text = cells[c];
            cell->color = highlighted_ == i ? kHighlight : kPlain;
        }
    }
}

ScoreTableView::Cells ScoreTableView::Row(std::size_t place, const ScoreEntry& e) {
    auto percent = [](double value) {
        char text[32];
        // Seven digits hide the float's error: a difficulty of 0.12 widens to about 11.9999997
        // after the multiplication and still prints as 12%.
        std::snprintf(text, sizeof text, "%.7g%%", value);
        return std::string(text);
    };
    return {std::to_string(place + 1) + ".",
            ScoreTracker::Format(e.score),
            e.date,
            percent(static_cast<double>(e.difficulty) * 100.0),
            std::to_string(e.hangar[0]),
            std::to_string(e.hangar[1]),
            std::to_string(e.hangar[2]),
            std::to_string(e.hangar[3]),
            percent(e.gameSpeed)};
}
