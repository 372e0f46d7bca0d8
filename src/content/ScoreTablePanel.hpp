#pragma once
// A mission's score table as the outro and the profile's best-runs dialog show it: column labels
// (score, date, difficulty, the hangar's four upgrades by their icons under "Hangar", speed) over
// ten rows of cells, filled by the ScoreTableView it returns. 800 x kScoreTableHeight units,
// fonts 20 (labels) and 24 (rows).
#include "platform/math/Vec.hpp"

class ScoreTableView;
namespace host {
class Entity;
class Scene;
}  // namespace host

namespace content {

inline constexpr float kScoreTableWidth = 800, kScoreTableHeight = 322;

/// The table on `parent`, the centre of its top edge at `top` from the parent's centre.
ScoreTableView& BuildScoreTable(host::Scene& scene, host::Entity& parent, host::Vec2 top);

}  // namespace content
