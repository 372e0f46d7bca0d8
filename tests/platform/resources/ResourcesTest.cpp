/*
 * Checks the reading of asset files as text from below one root folder, using a throwaway
 * directory. Before each test body the fixture unsets the environment override, diverts the log
 * into a list of warnings and sets the root. Tests then write files, ask for them by relative
 * path, and judge a refusal by the absent result together with the captured warnings. The root and
 * the log sink are shared by the whole process, so these tests cannot run side by side in threads.
 */
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "support/Fifo.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before the unset, which may invalidate the pointer getenv returned.
        if (const char* env = std::getenv("STARWAKE_ASSETS")) savedEnv_ = env;
        ::unsetenv("STARWAKE_ASSETS");
        // The sink captures this fixture's address, so TearDown has to replace it before the
        // fixture goes away.
        oldSink_ = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            if (level == host::LogLevel::Warning) warnings_.emplace_back(line);
        });
        host::Resources::SetRoot(root_);
    }
    void TearDown() override {
        host::Resources::SetRoot({});
        host::Log::SetSink(oldSink_);
        if (savedEnv_) ::setenv("STARWAKE_ASSETS", savedEnv_->c_str(), 1);
    }
    void Write(const std::string& path, const std::string& bytes) {
        auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are flushed before
        // a test reads them back.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    testing_support::TempDir dir_;
    // Initialised from dir_, so it must stay declared after it. The folder does not exist until
    // Write or a test creates it.
    std::filesystem::path root_ = dir_.path() / "assets";
    std::vector<std::string> warnings_;
    host::Log::Sink oldSink_;
    std::optional<std::string> savedEnv_;
};

TEST_F(ResourcesTest, LoadsExactBytesByNestedPath) {
    const std::string bytes = "<a>\r\nМиссия\0x</a>";
    Write("Localisation/Test.xml", std::string(bytes.data(), bytes.size()));
    Write("empty.txt", "");
    EXPECT_EQ(host::Resources::LoadText("Localisation/Test.xml"), bytes);
    EXPECT_EQ(host::Resources::LoadText("empty.txt"), "");
    EXPECT_TRUE(host::Resources::Exists("Localisation/Test.xml"));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ResourcesTest, MissingResourceWarnsWithItsPath) {
    std::filesystem::create_directories(root_ / "Localisation" / "Folder.xml");
    EXPECT_FALSE(host::Resources::Exists("Localisation/Korean.xml"));
    EXPECT_TRUE(warnings_.empty()) << "Exists() stays quiet";
    EXPECT_EQ(host::Resources::LoadText("Localisation/Korean.xml"), std::nullopt);
    EXPECT_EQ(host::Resources::LoadText("Localisation/Folder.xml"), std::nullopt) << "a folder is no text";
    // One warning for each failed load; the Exists() call before them added none.
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("Localisation/Korean.xml"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(root_.string()), std::string::npos) << warnings_[0];
}

TEST_F(ResourcesTest, APipeOrAFileOverItsCapIsRefusedUnread) {
    std::filesystem::create_directories(root_);
    // Opening a pipe for reading normally waits for a writer, so a plain blocking open would hang
    // here.
    testing_support::Fifo pipe(root_ / "pipe.xml");
    EXPECT_EQ(host::Resources::LoadText("pipe.xml"), std::nullopt);
    EXPECT_FALSE(pipe.Blocked()) << "the load waited on the pipe";
    Write("big.xml", std::string(100, 'x'));
    // The cap is inclusive: 100 bytes are refused at 99 and returned whole at 100.
    EXPECT_EQ(host::Resources::LoadText("big.xml", 99), std::nullopt);
    EXPECT_EQ(host::Resources::LoadText("big.xml", 100), std::string(100, 'x'));
    ASSERT_EQ(warnings_.size(), 2u);
    EXPECT_NE(warnings_[0].find("not a regular file"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[1].find("big.xml"), std::string::npos) << warnings_[1];
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheAssetsFolder) {
    Write("inside/secret.txt", "x");
    // A file beside the assets folder, reachable only by climbing out of it.
    std::ofstream(dir_.path() / "outside.txt") << "x";
    // The folder "inside" exists, so the second path would resolve to the outside file: one step
    // down, two up.
    for (std::string path : {"../outside.txt", "inside/../../outside.txt", "/etc/hostname", ""}) {
        warnings_.clear();
        EXPECT_FALSE(host::Resources::Exists(path)) << path;
        EXPECT_EQ(host::Resources::LoadText(path), std::nullopt) << path;
        ASSERT_EQ(warnings_.size(), 1u) << path;
        EXPECT_NE(warnings_[0].find("refused"), std::string::npos) << warnings_[0];
    }
    EXPECT_EQ(host::Resources::LoadText("inside/./secret.txt"), "x");
}

TEST_F(ResourcesTest, RootOrderIsOverrideThenEnvironmentThenRepository) {
    host::Resources::SetRoot({});
    EXPECT_EQ(host::Resources::Root(), host::Resources::SourceAssets());

    ::setenv("STARWAKE_ASSETS", (root_ / "env").c_str(), 1);
    // The variable was set after the earlier Root() call, so a root remembered from that call
    // would fail here.
    EXPECT_EQ(host::Resources::Root(), root_ / "env");

    host::Resources::SetRoot(root_ / "override");
    EXPECT_EQ(host::Resources::Root(), root_ / "override");
    Write("override/a.txt", "override");
    Write("env/a.txt", "env");
    EXPECT_EQ(host::Resources::LoadText("a.txt"), "override");
    host::Resources::SetRoot({});
    EXPECT_EQ(host::Resources::LoadText("a.txt"), "env");
}

// The last folder is dropped whatever its name, with or without a trailing slash:
// /tmp/root/usr/games/ becomes /tmp/root/usr before the share path is added.
TEST(Resources, InstalledAssetsSitBesideTheProgramsBinFolder) {
    EXPECT_EQ(host::Resources::InstalledAssets("/usr/bin/"), "/usr/share/starwake/assets");  // SDL's form
    EXPECT_EQ(host::Resources::InstalledAssets("/opt/starwake/bin"), "/opt/starwake/share/starwake/assets");
    EXPECT_EQ(host::Resources::InstalledAssets("/tmp/root/usr/games/"), "/tmp/root/usr/share/starwake/assets");
}

}  // namespace
