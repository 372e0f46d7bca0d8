#pragma once
// A mission's score table in ten rows of cells (the outro's and the profile's best-runs dialog):
// place, score, date, difficulty, the four hangar levels and game speed, one run a row, the
// rows of a short table blank. The run set apart (the one just entered, or the mission's best)
// is drawn in kHighlight, the others in kPlain. The scene lays the cells out under their
// column labels.
#include "core/ScoreTable.hpp"
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"

#include <array>
#include <optional>
#include <string>

namespace host {
class Text;
}

class ScoreTableView : public host::Component {
public:
    static constexpr host::Color kPlain{0.85f, 0.9f, 1.0f, 1};
    static constexpr host::Color kHighlight{1.0f, 0.78f, 0.25f, 1};

    /// The cells of a row, left to right; the hangar's four in Upgrade::kTypes order.
    enum Column : std::size_t { Place, Score, Date, Difficulty, Armor, MainGun, Defenders, Drones, Speed, kColumns };
    using Cells = std::array<std::string, kColumns>;

    /// The rows' cells, best first (set in the scene; they live as long as this component).
    std::array<std::array<host::Text*, kColumns>, ScoreTable::kSize> rows{};

    /// Writes `table` into the rows, the entry at `highlight` (if any) highlighted.
    void Show(const ScoreTable& table, std::optional<std::size_t> highlight = std::nullopt);
    /// The highlighted place, if any.
    std::optional<std::size_t> highlighted() const { return highlighted_; }

    /// One row's texts: "1.", "0017230", "2026-01-01", "12%", "3", "1", "0", "2", "100%" (the
    /// difficulty x 100 with at most 7 significant digits, as the profile shows it).
    static Cells Row(std::size_t place, const ScoreEntry& entry);

private:
    std::optional<std::size_t> highlighted_;
};
