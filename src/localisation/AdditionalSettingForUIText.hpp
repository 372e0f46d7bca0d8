#pragma once
// A per-language font setting of a localised user-interface text, set in the scene.
#include "localisation/Languages.hpp"

#include <string>

struct AdditionalSettingForUIText {
    Languages Language = Languages::Undefined;
    /// Font resource path; empty keeps the widget's font.
    std::string FontFile;
};
