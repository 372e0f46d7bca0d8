#pragma once
// A mission's score table in ten text rows (the outro's and the profile window's): place, score,
// date, difficulty, hangar and game speed, one run a row, empty rows blank. The run just entered
// is drawn in kHighlight, the others in kPlain.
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

    /// The rows, best first (set in the scene; they live as long as this component).
    std::array<host::Text*, ScoreTable::kSize> rows{};

    /// Writes `table` into the rows, the entry at `highlight` (if any) highlighted.
    void Show(const ScoreTable& table, std::optional<std::size_t> highlight = std::nullopt);
    /// The highlighted place, if any.
    std::optional<std::size_t> highlighted() const { return highlighted_; }

    /// One row: "1.  0017230  2026-01-01  12%  3 1 0 2  100%" (the hangar: Armor, MainGun,
    /// Defenders, Drones levels; the difficulty x 100 as the profile shows it).
    static std::string Row(std::size_t place, const ScoreEntry& entry);

private:
    std::optional<std::size_t> highlighted_;
};
