#pragma once
// The profile's best runs: one mission's score table a page, over the missions whose table holds
// entries (PrefsManager::ScoredMissions, lowest first). Each time it opens it reads the profile
// again and shows the mission the launch flies next when that one has entries, else the highest
// one that has. The mission's best run is highlighted. With a single mission the page buttons
// are hidden; with none the table gives way to the empty text.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

class ScoreTableView;
namespace host {
class Text;
}

class BestRunsDialog : public host::Component {
public:
    // Set in the scene; they live as long as this component.
    ScoreTableView* table = nullptr;
    /// "Mission 12", over the table.
    host::Text* missionText = nullptr;
    /// "2 / 5": the page among the missions with entries.
    host::Text* pageText = nullptr;
    /// The table with its labels and the mission's texts: shown while a mission has entries.
    host::EntityRef listing;
    /// Shown when no mission has entries.
    host::EntityRef emptyText;
    /// The page buttons: shown while more than one mission has entries.
    host::EntityRef previous, next;

    void OnActivate() override;

    /// Shows the mission at `index` of missions() (wrapping around); nothing with no missions.
    void ShowPage(int index);
    /// The page before or after the one shown (wrapping around); the buttons' operations.
    void PreviousPage() { ShowPage(page_ - 1); }
    void NextPage() { ShowPage(page_ + 1); }

    /// The missions with entries as the dialog last opened, lowest first.
    const std::vector<int>& missions() const { return missions_; }
    int page() const { return page_; }

private:
    std::vector<int> missions_;
    int page_ = 0;
};
