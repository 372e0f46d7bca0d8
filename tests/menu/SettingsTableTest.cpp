// The settings window built from a table: every kind of row stores and shows its value, and
// rows beyond a page go to further pages.
#include "content/SettingsTable.hpp"
#include "core/PrefsManager.hpp"
#include "menu/SettingRow.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/MenuWindowsFixture.hpp"

#include <gmock/gmock.h>

#include <array>
#include <string>

namespace {

using Kind = content::SettingRowSpec::Kind;
using Choice = content::SettingRowSpec::Choice;

int applied = 0;  // the last value a row's apply was given

constexpr std::array kSpeeds{Choice{100, "Absolute"}, Choice{80, "Relative"}, Choice{60, "Music"}};
constexpr std::array kNames{Choice{0, "Русский"}, Choice{1, "Music"}};
const std::array kRows{
    content::SettingRowSpec{"Row_A", "Music", Kind::Switch, {"Test.A", 1}},
    content::SettingRowSpec{"Row_B", "SoundEffects", Kind::Slider, {"Test.B", 100, 0, 100, 10}},
    content::SettingRowSpec{"Row_C", "Vibration", Kind::Stepper, {"Test.C", 2, 1, 3, 1}},
    content::SettingRowSpec{"Row_D", "Controls", Kind::Choice, {"Test.D", 100, 60, 100, 20}, kSpeeds, true,
                            [](PrefsManager& profile, int v) {
                                applied = v;
                                profile.SetOption({"Test.D", 100, 60, 100, 20}, v);
                            }},
    content::SettingRowSpec{"Row_E", "Music", Kind::Choice, {"Test.E", 0, 0, 1, 1}, kNames, false},
};

class SettingsTableTest : public testing_support::MenuWindowsFixture {
protected:
    SettingsTableTest() {
        engine.RegisterScene("Table", [this](host::Scene& s) {
            host::Entity& canvas = content::ui::ScreenCanvas(s, "Canvas", 0);
            window = &BuildSettingsWindowOf(s, canvas, canvas, kRows);
        });
        engine.LoadScene("Table");
        Frames(2);
    }
    std::string Shown(const char* row) { return TextOf(std::string(row) + "/Text_Value").text; }
};

TEST_F(SettingsTableTest, SteppedRowsStepWithinTheirRangeAndShowTheirValue) {
    TapPart("Button_NextPage");  // nothing on the first page is looked at here
    TapPart("Button_PreviousPage");
    // The slider: steps of 10 that stop at its ends, its bar in proportion.
    EXPECT_EQ(Shown("Row_B"), "100%");
    TapPart("Row_B/Button_More");
    EXPECT_EQ(prefs.GetInt("Test.B", -1), 100);
    for (int i = 0; i < 3; ++i) TapPart("Row_B/Button_Less");
    EXPECT_EQ(prefs.GetInt("Test.B", -1), 70);
    EXPECT_EQ(Shown("Row_B"), "70%");
    EXPECT_FLOAT_EQ(Part("Row_B/Bar/Fill").Get<host::RectTransform>()->sizeDelta.x,
                    0.7f * Part("Row_B/Bar").Get<host::RectTransform>()->sizeDelta.x);
    for (int i = 0; i < 9; ++i) TapPart("Row_B/Button_Less");
    EXPECT_EQ(prefs.GetInt("Test.B", -1), 0);
    EXPECT_EQ(Part("Row_B/Bar/Fill").Get<host::RectTransform>()->sizeDelta.x, 0);

    // The stepper: a bare number.
    EXPECT_EQ(Shown("Row_C"), "2");
    TapPart("Row_C/Button_More");
    TapPart("Row_C/Button_More");
    EXPECT_EQ(Shown("Row_C"), "3");
    EXPECT_EQ(Part("Row_C").FindChild("Bar"), nullptr);

    // A choice of three: it wraps around, goes through its apply, shows the localised name.
    EXPECT_EQ(Shown("Row_D"), "Absolute");
    TapPart("Row_D/Button_Less");
    EXPECT_EQ(applied, 60);
    EXPECT_EQ(prefs.GetInt("Test.D", -1), 60);
    EXPECT_EQ(Shown("Row_D"), "Music");
    TapPart("Row_D/Button_More");
    EXPECT_EQ(Shown("Row_D"), "Absolute");
}

TEST_F(SettingsTableTest, RowsBeyondFourGoToAnotherPageAndThePagesWrapAround) {
    auto shown = [&] {
        std::string rows;
        for (const char* row : {"Row_A", "Row_B", "Row_C", "Row_D", "Row_E"})
            if (Part(row).activeSelf()) rows += row[4];
        return rows;
    };
    EXPECT_EQ(shown(), "ABCD");
    // Each page's rows take the same places.
    EXPECT_EQ(Part("Row_E").localPosition, Part("Row_A").localPosition);
    TapPart("Button_NextPage");
    EXPECT_EQ(shown(), "E");
    // A choice of two offers a button each; one not localised shows its text as it is.
    EXPECT_EQ(TextOf("Row_E/Button_Music/Label").text, "Music");
    EXPECT_EQ(TextOf("Row_E/Button_Русский/Label").text, "Русский");
    TapPart("Button_NextPage");
    EXPECT_EQ(shown(), "ABCD");
    TapPart("Button_PreviousPage");
    EXPECT_EQ(shown(), "E");
}

TEST(GridLayout, ColumnsAndGridsSpaceTheirCells) {
    constexpr auto column = host::GridLayout::Column({600, 205}, 130);
    static_assert(column.At(0) == host::Vec2{600, 205});
    static_assert(column.At(3) == host::Vec2{600, 595});
    constexpr host::GridLayout byRows{{310, 310}, {580, 320}, 2};
    static_assert(byRows.At(1) == host::Vec2{890, 310});
    static_assert(byRows.At(2) == host::Vec2{310, 630});
    constexpr host::GridLayout byColumns{{315, 170}, {570, 86}, 8, true};
    static_assert(byColumns.At(7) == host::Vec2{315, 772});
    static_assert(byColumns.At(8) == host::Vec2{885, 170});
    constexpr host::GridLayout degenerate{{1, 2}, {3, 4}, 0};
    EXPECT_EQ(degenerate.At(2), (host::Vec2{7, 2}));  // no line length: one line
}

}  // namespace
