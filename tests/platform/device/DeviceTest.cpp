/*
 * Checks how a locale identifier becomes a language name, and how the device picks that locale
 * from the environment. The first two tests call the lookup directly, with hand-picked identifiers
 * and then with the table's own entries. The later ones set real process variables through
 * LocaleEnvironment and read the answer from host::Device::LanguageName. Both the variables and
 * the language override are shared by the whole process, so each test puts back what it changed.
 */
#include "platform/device/Device.hpp"
#include "platform/device/LocaleNames.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

TEST(LocaleNames, MapsLocaleIdentifiersToLanguageNames) {
    const std::map<std::string, std::string> cases{
        {"ru", "Russian"},          {"ru_RU.UTF-8", "Russian"},    {"uk_UA.UTF-8@euro", "Ukrainian"},
        {"pt_BR", "Portuguese"},    {"pt-PT", "Portuguese"},       {"ko_KR.eucKR", "Korean"},
        {"de_AT", "German"},        {"EN_us", "English"},          {"zh-Hant-TW", "Chinese"},
        {"zh_CN", "Chinese"},       {"nb_NO", "Norwegian"},        {"nn", "Norwegian"},
        {"iw_IL", "Hebrew"},        {"in", "Indonesian"},          {"be_BY", "Belarusian"},
        {"C", "Unknown"},           {"POSIX", "Unknown"},          {"C.UTF-8", "Unknown"},
        {"", "Unknown"},            {"sr_RS", "Unknown"},          {"english", "Unknown"},
        {"r", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(host::LocaleNames::LanguageOf(locale), name) << locale;
}

TEST(LocaleNames, EveryTableCodeIsLowerCaseAndMapsToItsName) {
    for (const auto& entry : host::LocaleNames::Table()) {
        // Two entries with the same code but different names cannot both pass, since one lookup
        // gives one answer.
        EXPECT_EQ(host::LocaleNames::LanguageOf(entry.code), entry.name) << entry.code << " is listed twice";
        for (char c : entry.code) EXPECT_TRUE(c >= 'a' && c <= 'z') << entry.code;
    }
}

// Sets the locale variables for one case and puts the old values back afterwards.
class LocaleEnvironment {
public:
    static constexpr std::array<const char*, 4> kVariables{"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            // The value is copied into a string before the unset, because a pointer from getenv
            // need not survive a change to the environment. All four variables are cleared before
            // the case's own are set, so the locale of the machine running the test cannot leak
            // in.
            if (const char* old = std::getenv(kVariables[i])) saved_[i] = old;
            ::unsetenv(kVariables[i]);
        }
        for (const auto& [name, value] : values) ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            // A variable that was absent before is removed again rather than left behind with the
            // case's value.
            if (saved_[i]) ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            else ::unsetenv(kVariables[i]);
        }
    }

private:
    std::array<std::optional<std::string>, 4> saved_;
};

TEST(Device, DetectsTheLanguageFromTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
    };
    const Case cases[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "uk:ru"}}, "Ukrainian"},
        {{{"LANG", "sr_RS.UTF-8"}, {"LANGUAGE", "sr:pl:en"}}, "Polish"},  // first language with a name
        {{{"LC_MESSAGES", "de_DE.UTF-8"}}, "German"},
        {{{"LC_ALL", "fr_FR"}, {"LANG", "C"}}, "French"},
        {{{"LANG", "C"}}, "Unknown"},
        {{{"LANG", "POSIX"}, {"LC_ALL", "C"}}, "Unknown"},
        {{}, "Unknown"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so its destructor restores the variables before the next
        // case saves them.
        LocaleEnvironment environment(c.environment);
        EXPECT_EQ(host::Device::LanguageName(), c.language) << "case " << (&c - cases);
    }
}

TEST(Device, OverrideWinsUntilCleared) {
    LocaleEnvironment environment(std::map<std::string, std::string>{{"LANG", "it_IT.UTF-8"}});
    host::Device::SetLanguageOverride("Klingon");
    EXPECT_EQ(host::Device::LanguageName(), "Klingon");
    // Clears the process-wide override, so that detection from LANG answers again here and in
    // later tests.
    host::Device::SetLanguageOverride("");
    EXPECT_EQ(host::Device::LanguageName(), "Italian");
}

}  // namespace
