#include "core/PlayerOptions.hpp"

#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"

PlayerOptions::HurtBox PlayerOptions::HurtBoxDisplay() {
    return static_cast<HurtBox>(PrefsManager::Option(options::kHurtBox));
}

PlayerOptions::BulletStyle PlayerOptions::Bullets() {
    return static_cast<BulletStyle>(PrefsManager::Option(options::kBulletStyle));
}

std::string_view PlayerOptions::BulletArtSuffix() {
    switch (Bullets()) {
    case BulletStyle::Standard: return "";
    case BulletStyle::HighContrast: return "_contrast";
    case BulletStyle::ColourVision: return "_colourvision";
    }
    return "";
}

int PlayerOptions::GameSpeedPercent() { return PrefsManager::Option(options::kGameSpeed); }

float PlayerOptions::FingerLeadUnits() {
    switch (static_cast<FingerLead>(PrefsManager::Option(options::kFingerLead))) {
    case FingerLead::Off: return 0;
    case FingerLead::Small: return 1;
    case FingerLead::Large: return 1.75f;
    }
    return 1;
}

int PlayerOptions::SensitivityPercent() { return PrefsManager::Option(options::kSensitivity); }

float PlayerOptions::TextScale() {
    return static_cast<TextSize>(PrefsManager::Option(options::kTextSize)) == TextSize::Large ? kLargeText : 1.0f;
}
