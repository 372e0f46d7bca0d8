#pragma once
// The menu's windows, each built on a given parent (a canvas or an element of one, in 1920x1080
// reference pixels) and centred on it; each returns its root so that the menu scene can place
// it in a hangar section. The dialogs (exit, reset, best runs) are full-screen overlays built
// inactive on `dialogs` (best the canvas itself, last among its children, so they cover all).
#include <span>

namespace host {
class Entity;
class Scene;
}  // namespace host
namespace content {
struct SettingRowSpec;
}

/// The rows of the settings table (content/SettingsTable.hpp), four a page with page buttons
/// when there are more, and the exit button that opens the exit question. A 1200x860 panel.
host::Entity& BuildSettingsWindow(host::Scene& scene, host::Entity& parent, host::Entity& dialogs);
/// The same window built from `rows`.
host::Entity& BuildSettingsWindowOf(host::Scene& scene, host::Entity& parent, host::Entity& dialogs,
                                  std::span<const content::SettingRowSpec> rows);
/// The profile's statistics (coins collected, enemies destroyed, completion), the button that
/// opens the best-runs dialog (each mission's score table, a page a mission) and the progress
/// reset behind its question; with the DeveloperTools service enabled (--developer), the coin
/// and difficulty steppers beside the statistics too. A 1200x860 panel.
host::Entity& BuildProfileWindow(host::Scene& scene, host::Entity& parent, host::Entity& dialogs);
/// The upgrade shop: the coin balance and one card per upgrade. A 1200x860 panel.
host::Entity& BuildUpgradeWindow(host::Scene& scene, host::Entity& parent);
/// The sixteen achievements in two columns, each with its name, what it asks and its state or
/// progress. A 1200x860 panel.
host::Entity& BuildAchievementsWindow(host::Scene& scene, host::Entity& parent);
/// The exit question as an inactive overlay: activate it to ask; "No" or a tap beside the
/// panel closes it, "Yes" quits.
host::Entity& BuildExitWindow(host::Scene& scene, host::Entity& dialogs);
