/*
 * Pages through the score tables of the missions that have entries. OnActivate takes a fresh list
 * from the profile, sets what is visible and picks the first page; ShowPage then serves that
 * choice and both page buttons, reading the scores anew each time.
 */
#include "menu/BestRunsDialog.hpp"

#include "core/PrefsManager.hpp"
#include "core/ScoreTable.hpp"
#include "hud/MissionText.hpp"
#include "hud/ScoreTableView.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace {
void Show(const host::EntityRef& ref, bool shown) {
    if (host::Entity* e = ref.Get()) e->SetActive(shown);
}
}  // namespace

void BestRunsDialog::OnActivate() {
    PrefsManager& profile = Service<PrefsManager>();
    missions_ = profile.ScoredMissions();
    Show(listing, !missions_.empty());
    Show(emptyText, missions_.empty());
    Show(previous, missions_.size() > 1);
    Show(next, missions_.size() > 1);
    if (missions_.empty()) return;
    const auto current = std::find(missions_.begin(), missions_.end(), MissionText::Index(profile));
    // With missions 1, 3 and 7 listed and 4 flown next, the search fails and page index 2, mission
    // 7, opens. The list is not empty here, so a last element exists.
    ShowPage(static_cast<int>((current != missions_.end() ? current : missions_.end() - 1) - missions_.begin()));
}

void BestRunsDialog::ShowPage(int index) {
    const int count = static_cast<int>(missions_.size());
    if (count == 0) return;
    // The remainder of a negative number is negative, hence the added count: of 5 pages, index -1
    // becomes 4 and index 5 becomes 0.
    page_ = (index % count + count) % count;
    const int mission = missions_[static_cast<std::size_t>(page_)];
    if (missionText) missionText->text = Localisation::GetString("Mission") + " " + std::to_string(mission);
    if (pageText) pageText->text = std::to_string(page_ + 1) + " / " + std::to_string(count);
    if (table) table->Show(Service<PrefsManager>().Scores(mission), 0);
}
