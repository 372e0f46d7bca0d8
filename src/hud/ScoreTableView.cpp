#include "hud/ScoreTableView.hpp"

#include "hud/ScoreTracker.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>

void ScoreTableView::Show(const ScoreTable& table, std::optional<std::size_t> highlight) {
    const auto& entries = table.entries();
    highlighted_ = highlight && *highlight < entries.size() ? highlight : std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->text = i < entries.size() ? Row(i, entries[i]) : "";
        rows[i]->color = highlighted_ == i ? kHighlight : kPlain;
    }
}

std::string ScoreTableView::Row(std::size_t place, const ScoreEntry& e) {
    char text[160];
    std::snprintf(text, sizeof text, "%zu.  %s  %s  %.7g%%  %d %d %d %d  %d%%", place + 1, ScoreTracker::Format(e.score).c_str(),
                  e.date.c_str(), static_cast<double>(e.difficulty) * 100.0, e.hangar[0], e.hangar[1], e.hangar[2], e.hangar[3],
                  e.gameSpeed);
    return text;
}
