/*
 * Fills the achievement rows from two sources: the achievement service decides whether a row is
 * unlocked, and the profile supplies the count for those still locked. OnActivate calls Fill,
 * which asks State for each row's text and picks the colours itself; nothing refreshes the rows
 * between calls to Fill.
 */
#include "menu/AchievementsWindow.hpp"

#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

/// The count an achievement waits for and how far the profile has come: kills for the kill
/// achievements, the difficulty in hundredths for the difficulty ones; none for the others.
std::optional<std::pair<int, int>> Progress(PrefsManager& profile, Achievement a) {
    // The count is capped at the target: 1200 kills towards 1000 read "1000 / 1000".
    const auto kills = [&](int target) { return std::pair{std::min(profile.Kills(), target), target}; };
    const auto hundredths = [&](int target) {
        // Rounded, not truncated: a difficulty of 0.07 gives 7 even if the float product falls
        // just below it. The clamp then keeps the value between 0 and the target before it is
        // narrowed to int.
        const long now = std::lround(profile.Difficulty() * 100.0f);
        return std::pair{static_cast<int>(std::clamp(now, 0L, static_cast<long>(target))), target};
    };
    switch (a) {
    case Achievement::ACH_KILLS_1000: return kills(1000);
    case Achievement::ACH_KILLS_5000: return kills(5000);
    case Achievement::ACH_KILLS_10000: return kills(10000);
    case Achievement::ACH_KILLS_25000: return kills(25000);
    case Achievement::ACH_KILLS_100000: return kills(100000);
    case Achievement::ACH_DIFFICULTY_10: return hundredths(10);
    case Achievement::ACH_DIFFICULTY_25: return hundredths(25);
    case Achievement::ACH_DIFFICULTY_50: return hundredths(50);
    case Achievement::ACH_DIFFICULTY_100: return hundredths(100);
    default: return std::nullopt;
    }
}

constexpr host::Color kGold{1, 0.82f, 0.25f, 1};
constexpr host::Color kDim{0.62f, 0.70f, 0.80f, 1};

}  // namespace

void AchievementsWindow::OnActivate() { Fill(); }

void AchievementsWindow::Fill() {
    for (int i = 0; i < Achievements::COUNT; ++i) {
        const auto a = static_cast<Achievement>(i);
        // The achievement's number is also its row's index, so the scene must fill the rows in
        // enumeration order; a row may lack its plate or its state text.
        const Row& row = rows[static_cast<std::size_t>(i)];
        const bool unlocked = Service<Achievements>().IsUnlocked(a);
        if (row.state) {
            row.state->text = State(Service<PrefsManager>(), Service<Achievements>(), a);
            row.state->color = unlocked ? kGold : kDim;
        }
        if (row.plate) row.plate->color = unlocked ? host::Color{1, 0.9f, 0.6f, 1} : host::Color{0.7f, 0.75f, 0.85f, 0.8f};
    }
}

std::string AchievementsWindow::State(PrefsManager& profile, const Achievements& achievements, Achievement a) {
    // Asked first, so an unlocked achievement never shows a count. A full count alone does not
    // unlock the row: it reads "1000 / 1000" until the service reports it.
    if (achievements.IsUnlocked(a)) return Localisation::GetString("Unlocked");
    if (const auto progress = Progress(profile, a))
        return std::to_string(progress->first) + " / " + std::to_string(progress->second);
    return Localisation::GetString("Locked");
}
