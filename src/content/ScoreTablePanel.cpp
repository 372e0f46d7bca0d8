#include "content/ScoreTablePanel.hpp"

#include "content/UiParts.hpp"
#include "content/UpgradeIcons.hpp"
#include "hud/ScoreTableView.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <string>

namespace content {

namespace {

using host::Entity;
using host::Vec2;
using namespace ui;

struct ColumnSpec {
    const char* name;
    float left, width;   // from the table's left edge
    const char* label;   // string key over the column; none for the place and the hangar's four
};
/// In ScoreTableView::Column order. The widths hold the widest cell ("9999999", "2026-12-31",
/// "100%", "10") and the longest label of every language.
constexpr std::array<ColumnSpec, ScoreTableView::kColumns> kColumns{{
    {"Place", 0, 44, nullptr},
    {"Score", 50, 120, "Score"},
    {"Date", 176, 152, "Column_Date"},
    {"Difficulty", 334, 140, "Column_Difficulty"},
    {"Armor", 480, 50, nullptr},
    {"MainGun", 530, 50, nullptr},
    {"Defenders", 580, 50, nullptr},
    {"Drones", 630, 50, nullptr},
    {"Speed", 686, 114, "Column_Speed"},
}};
constexpr float kLabelLine = 26, kIconSize = 36, kHeader = 62, kRowHeight = 26;
constexpr float kLabelFont = 20, kRowFont = 24;
static_assert(kScoreTableHeight == kHeader + kRowHeight * ScoreTable::kSize);
constexpr host::Color kLabelColor{0.62f, 0.97f, 1, 1};  // the accent: labels read apart from the runs

/// A text element at (left, y) from the table's top-left corner, y down.
host::Text& Cell(host::Scene& scene, Entity& parent, const std::string& name, float left, float y, Vec2 size,
                 const char* key, float fontSize) {
    Entity& e = Element(scene, name, parent, {0, 1}, {0, 1}, {left, -y}, size);
    return Label(e, key ? key : "", fontSize, key != nullptr);
}

}  // namespace

ScoreTableView& BuildScoreTable(host::Scene& scene, Entity& parent, Vec2 top) {
    Entity& table = Element(scene, "Score_Table", parent, kCentre, {0.5f, 1}, top, {kScoreTableWidth, kScoreTableHeight});
    auto& view = table.Add<ScoreTableView>();

    // The labels on the header's second line, "Hangar" above the upgrades' icons on its first.
    Entity& header = Element(scene, "Header", table, {0, 1}, {0, 1}, {0, 0}, {kScoreTableWidth, kHeader});
    const ColumnSpec& armor = kColumns[ScoreTableView::Armor];
    const float hangarWidth = kColumns[ScoreTableView::Drones].left + kColumns[ScoreTableView::Drones].width - armor.left;
    Cell(scene, header, "Label_Hangar", armor.left, 0, {hangarWidth, kLabelLine}, "Column_Hangar", kLabelFont).color = kLabelColor;
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const ColumnSpec& column = kColumns[c];
        if (column.label) {
            Cell(scene, header, std::string("Label_") + column.name, column.left, kLabelLine, {column.width, kHeader - kLabelLine},
                 column.label, kLabelFont)
                .color = kLabelColor;
        }
    }
    for (std::size_t i = 0; i < Upgrade::kTypes.size(); ++i) {
        const ColumnSpec& column = kColumns[ScoreTableView::Armor + i];
        Entity& icon = Element(scene, std::string("Icon_") + column.name, header, {0, 1}, {0.5f, 1},
                               {column.left + column.width / 2, -kLabelLine}, {kIconSize, kIconSize});
        Picture(icon, UpgradeIcon(Upgrade::kTypes[i]));
    }

    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        Entity& row = Element(scene, "Row_" + std::to_string(i + 1), table, {0, 1}, {0, 1},
                              {0, -kHeader - kRowHeight * static_cast<float>(i)}, {kScoreTableWidth, kRowHeight});
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            host::Text& cell = Cell(scene, row, kColumns[c].name, kColumns[c].left, 0, {kColumns[c].width, kRowHeight}, nullptr, kRowFont);
            if (c == ScoreTableView::Place) cell.alignment = host::TextAnchor::MiddleRight;
            view.rows[i][c] = &cell;
        }
    }
    return view;
}

}  // namespace content
