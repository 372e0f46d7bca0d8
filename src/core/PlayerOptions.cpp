/*
 * Turns the int options of the profile into the enum, percentage, distance or scale the game
 * applies, holding no state and reading the profile again on each call.
 */
#include "core/PlayerOptions.hpp"

#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"

PlayerOptions::HurtBox PlayerOptions::HurtBoxDisplay(PrefsManager& profile) {
    // The cast always lands on an enumerator: Option returns only values that kHurtBox holds, 0 to
    // 2.
    return static_cast<HurtBox>(profile.Option(options::kHurtBox));
}

PlayerOptions::BulletStyle PlayerOptions::Bullets(PrefsManager& profile) {
    return static_cast<BulletStyle>(profile.Option(options::kBulletStyle));
}

std::string_view PlayerOptions::BulletArtSuffix(PrefsManager& profile) {
    switch (Bullets(profile)) {
    case BulletStyle::Standard: return "";
    case BulletStyle::HighContrast: return "_contrast";
    case BulletStyle::ColourVision: return "_colourvision";
    }
    return "";
}

int PlayerOptions::GameSpeedPercent(PrefsManager& profile) { return profile.Option(options::kGameSpeed); }

float PlayerOptions::FingerLeadUnits(PrefsManager& profile) {
    switch (static_cast<FingerLead>(profile.Option(options::kFingerLead))) {
    case FingerLead::Off: return 0;
    case FingerLead::Small: return 1;
    case FingerLead::Large: return 1.75f;
    }
    // For a value outside the enum, which Option's range check keeps out; 1 matches the default,
    // Small.
    return 1;
}

int PlayerOptions::SensitivityPercent(PrefsManager& profile) { return profile.Option(options::kSensitivity); }

float PlayerOptions::TextScale(PrefsManager& profile) {
    // The result is a factor, so Large turns a text of height 20 into 25.
    return static_cast<TextSize>(profile.Option(options::kTextSize)) == TextSize::Large ? kLargeText : 1.0f;
}
