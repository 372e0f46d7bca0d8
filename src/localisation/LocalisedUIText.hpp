#pragma once
// Localises the user-interface text widget on its entity before its first frame: the widget's
// text, a key of the string table, becomes that key's text in the current language; then the
// last per-language setting that names the current language with a font file sets the widget's
// font (the size is left alone; a language without one gets the widget's first font). It keeps
// the key, so Localise() says the text again after a change of language. Without a text widget
// on the entity it does nothing.
#include "localisation/AdditionalSettingForUIText.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

namespace host {
class Text;
}

class LocalisedUIText : public host::Component {
public:
    std::vector<::AdditionalSettingForUIText> AdditionalSettingForUIText;

    void OnFirstFrame() override;
    /// Sets the text and font for the current language (before the first frame: nothing).
    void Localise();

private:
    host::Text* CurrentText = nullptr;
    std::string key_;
    std::string font_;
};
