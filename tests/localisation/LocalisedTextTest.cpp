/*
 * Runs the two localising components in a real engine and checks that a key placed in a text is
 * replaced by its translation and font. Each test loads an empty scene, adds texts through Mesh
 * and Widget, and then steps frames, because the replacement happens on a component's first active
 * frame. The translation comes from the shared Localisation, which loads once and outlives the
 * scenes.
 */
#include "localisation/LocalisedString.hpp"
#include "localisation/LocalisedUIText.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Text.hpp"
#include "localisation/TableFixture.hpp"

#include <string>
#include <vector>

namespace {

// Scene texts localised through the components, with string tables written by the test.
class LocalisedTextTest : public TableFixture {
protected:
    // The base goes first: it points the resources at the temporary folder and drops any table
    // loaded earlier. The entries use another tag name than the other tests, as only the name
    // attribute matters.
    void SetUp() override {
        TableFixture::SetUp();
        WriteTable("English", "<s name='Greeting'>Hello</s>\n<s name='Title'>Starwake</s>\n");
        WriteTable("Russian", "<s name='Greeting'>Привет</s>\n<s name='Title'>Starwake</s>\n");
        engine.RegisterScene("Test", [](host::Scene&) {});
    }
    // The scene is unloaded while the test's folder and log sink are still in place.
    void TearDown() override {
        if (engine.scene()) engine.scene()->Unload();
        TableFixture::TearDown();
    }
    // Valid only after LoadScene; before that there is no scene to refer to.
    host::Scene& scene() { return *engine.scene(); }

    // The key goes in as the text itself. Size 7 and the default font are in none of the settings,
    // so values left alone can be recognised.
    host::TextMesh& Mesh(const std::string& key) {
        host::Entity& e = scene().CreateEntity("mesh");
        auto& mesh = e.Add<host::TextMesh>();
        mesh.text = key;
        mesh.fontSize = 7;
        mesh.font = "fonts/Default.ttf";
        e.Add<LocalisedString>().AdditionalSettingForLanguages = {
            {Languages::Russian, 20, "fonts/Cyrillic.ttf"},
            {Languages::Korean, 24, "fonts/Hangul.ttf"},
            {Languages::Korean, 30, ""},  // later: its size wins, the font stays
            {Languages::Unknown, 11, "fonts/Fallback.ttf"},
        };
        return mesh;
    }
    host::Text& Widget(const std::string& key) {
        host::Entity& e = scene().CreateEntity("label");
        auto& text = e.Add<host::Text>();
        text.text = key;
        text.fontSize = 40;
        e.Add<LocalisedUIText>().AdditionalSettingForUIText = {
            {Languages::Russian, "fonts/Cyrillic.ttf"},
            {Languages::Korean, "fonts/Hangul.ttf"},
            {Languages::Korean, ""},  // no font: the earlier one stays
        };
        return text;
    }

    host::Engine engine;
};

TEST_F(LocalisedTextTest, KeysBecomeTextsOfTheDeviceLanguageWithItsFonts) {
    struct Case {
        const char* device;
        const char* greeting;
        float meshSize;
        const char* meshFont;
        const char* widgetFont;
    };
    // Fonts follow the device language even when the texts fall back: Korean shows the English
    // "Hello" at size 30, the later of its two sizes, in the Hangul font. A device name that is no
    // member uses the settings listed for Unknown.
    const Case cases[] = {
        {"English", "Hello", 7, "fonts/Default.ttf", ""},
        {"Russian", "Привет", 20, "fonts/Cyrillic.ttf", "fonts/Cyrillic.ttf"},
        {"Korean", "Hello", 30, "fonts/Hangul.ttf", "fonts/Hangul.ttf"},  // no Korean table
        {"Chinese (Traditional)", "Hello", 11, "fonts/Fallback.ttf", ""},  // not a member: Unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // The table survives a scene change, so each language needs its own load.
        Localisation::Unload();
        UseDeviceLanguage(c.device);
        engine.LoadScene("Test");
        // New texts for each pass, because a translated text no longer holds its key.
        host::TextMesh& mesh = Mesh("Greeting");
        host::Text& widget = Widget("Greeting");
        host::Text& missing = Widget("Not a key");
        EXPECT_EQ(mesh.text, "Greeting");  // nothing happens before the first frame
        engine.Frame(1.0f / 60);
        EXPECT_EQ(mesh.text, c.greeting);
        EXPECT_EQ(mesh.fontSize, c.meshSize);
        EXPECT_EQ(mesh.font, c.meshFont);
        EXPECT_EQ(widget.text, c.greeting);
        EXPECT_EQ(widget.font, c.widgetFont);
        EXPECT_EQ(widget.fontSize, 40);  // a widget's size is never touched
        EXPECT_EQ(missing.text, "Unknown string");
    }
}

TEST_F(LocalisedTextTest, ALaterWidgetIsLocalisedOnItsFirstFrameWithTheTableLoadedOnce) {
    UseDeviceLanguage("Russian");
    engine.LoadScene("Test");
    Widget("Greeting");
    engine.Frame(1.0f / 60);
    host::Text& later = Widget("Title");
    later.entity().SetActive(false);
    engine.Frame(1.0f / 60);
    // An inactive widget keeps its key while frames pass; its turn comes on the first frame after
    // activation.
    EXPECT_EQ(later.text, "Title");
    later.entity().SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(later.text, "Starwake");
    // Switching off and on must not localise again. A second lookup would take "Starwake" as the
    // key and show "Unknown string".
    later.entity().SetActive(false);
    later.entity().SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(later.text, "Starwake");  // once: "Starwake" is no key
    EXPECT_EQ(CountInfo("LoadLanguage"), 1);
}

TEST_F(LocalisedTextTest, WithoutATextToLocaliseNothingHappens) {
    engine.LoadScene("Test");
    host::Entity& bare = scene().CreateEntity("bare");
    bare.Add<LocalisedUIText>();
    host::Entity& noMesh = scene().CreateEntity("no mesh");
    noMesh.Add<LocalisedString>();
    engine.Frame(1.0f / 60);
    // The components differ here: the widget one stays silent without a text, while the mesh one
    // names its entity in a warning.
    EXPECT_EQ(AllWarnings().find("LocalisedUIText"), std::string::npos);
    EXPECT_NE(AllWarnings().find("LocalisedString on \"no mesh\" has no text mesh"), std::string::npos);
}

}  // namespace
