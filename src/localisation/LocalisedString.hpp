#pragma once
// Localises the 3D text mesh on its entity before its first frame: the mesh's text, a key of the
// string table, becomes that key's text in the current language; then the per-language settings
// that name the current language set the mesh's font size and font (in array order, so the last
// match wins). Without a text mesh on the entity it does nothing.
#include "localisation/AdditionalSettingForLanguage.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace host {
class TextMesh;
}

class LocalisedString : public host::Component {
public:
    std::vector<AdditionalSettingForLanguage> AdditionalSettingForLanguages;

    void OnFirstFrame() override;

private:
    host::TextMesh* CurrentTextMesh = nullptr;
};
