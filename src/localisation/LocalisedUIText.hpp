#pragma once
// Localises the user-interface text widget on its entity before its first frame: the widget's
// text, a key of the string table, becomes that key's text in the current language; then the
// last per-language setting that names the current language with a font file sets the widget's
// font (the size is left alone). Without a text widget on the entity it does nothing.
#include "localisation/AdditionalSettingForUIText.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace host {
class Text;
}

class LocalisedUIText : public host::Component {
public:
    std::vector<::AdditionalSettingForUIText> AdditionalSettingForUIText;

    void OnFirstFrame() override;

private:
    host::Text* CurrentText = nullptr;
};
