/*
 * Turns pages by switching whole row entities on and off, counting the pages anew from `rows` and
 * `perPage` at each turn.
 */
#include "menu/SettingsPages.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/ui/Button.hpp"

#include <algorithm>

void SettingsPages::OnFirstFrame() {
    ShowPage(0);
    if (previous) previous->onClick.AddListener([this] { ShowPage(page_ - 1); });
    if (next) next->onClick.AddListener([this] { ShowPage(page_ + 1); });
}

int SettingsPages::pages() const {
    const int per = perPage > 0 ? perPage : 1;
    // Rounds up: 9 rows at 4 per page give (9 + 3) / 4 = 3 pages. The minimum of 1 keeps
    // ShowPage() from dividing by zero.
    return std::max(1, (static_cast<int>(rows.size()) + per - 1) / per);
}

void SettingsPages::ShowPage(int index) {
    const int count = pages();
    page_ = (index % count + count) % count;
    const int per = perPage > 0 ? perPage : 1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (host::Entity* row = rows[i].Get()) row->SetActive(static_cast<int>(i) / per == page_);
}
