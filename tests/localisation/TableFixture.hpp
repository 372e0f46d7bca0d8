/*
 * Gives each localisation test its own folder and an unloaded Localisation, and restores the
 * global root, language and log sink afterwards.
 */
#pragma once
// A resources folder of string tables written by the test, a chosen device language, a fresh
// Localisation and the warnings logged meanwhile.
#include "localisation/Localisation.hpp"
#include "platform/device/Device.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever is not Info lands among the warnings, errors included.
        oldSink_ = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            (level == host::LogLevel::Info ? infos : warnings).emplace_back(line);
        });
        host::Resources::SetRoot(dir_.path());
        Localisation::Unload();
    }
    // The sink is restored last, so lines logged during the clean-up still go to this fixture.
    void TearDown() override {
        Localisation::Unload();
        host::Device::SetLanguageOverride("");
        host::Resources::SetRoot({});
        host::Log::SetSink(oldSink_);
    }

    /// Writes "Localisation/<language>.xml" with `entries` inside a root element.
    void WriteTable(const std::string& language, const std::string& entries) {
        WriteDocument(language, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<strings>\n" + entries + "</strings>\n");
    }
    void WriteDocument(const std::string& language, const std::string& document) {
        std::filesystem::create_directories(dir_.path() / "Localisation");
        // Binary mode keeps each line break one byte, on which the expected byte positions depend.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a lookup reads it; writing again replaces it.
        std::ofstream(dir_.path() / "Localisation" / (language + ".xml"), std::ios::binary) << document;
    }
    void UseDeviceLanguage(const std::string& name) { host::Device::SetLanguageOverride(name); }

    // Counts lines that equal the text exactly, not those that merely contain it.
    int CountInfo(const std::string& line) const {
        int n = 0;
        for (const auto& info : infos) n += info == line;
        return n;
    }
    std::string AllWarnings() const {
        std::string all;
        for (const auto& w : warnings) all += w + "\n";
        return all;
    }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;

private:
    testing_support::TempDir dir_;
    host::Log::Sink oldSink_;
};
