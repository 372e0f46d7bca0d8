#pragma once
// A per-language font setting of a localised 3D text mesh, set in the scene.
#include "localisation/Languages.hpp"

#include <string>

struct AdditionalSettingForLanguage {
    Languages Language = Languages::Undefined;
    /// Font size the mesh takes in this language (the mesh's own units).
    int FontSize = 0;
    /// Font resource path; empty keeps the mesh's font.
    std::string FontFile;
};
