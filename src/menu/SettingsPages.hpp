#pragma once
// Pages of the settings window's rows: `perPage` rows are shown at a time (the first page
// before the first frame), `previous` and `next` turn the pages, wrapping around. The rows of
// other pages are inactive, so keys and taps reach only the page shown.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <vector>

namespace host {
class Button;
}  // namespace host

class SettingsPages : public host::Component {
public:
    /// The rows in table order (set in the scene).
    std::vector<host::EntityRef> rows;
    int perPage = 4;
    // Set in the scene (either may be null); they live as long as this component.
    host::Button* previous = nullptr;
    host::Button* next = nullptr;

    void OnFirstFrame() override;
    /// Shows page `index` (from 0, wrapping around).
    void ShowPage(int index);
    int page() const { return page_; }
    int pages() const;

private:
    int page_ = 0;
};
