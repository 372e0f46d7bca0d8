/*
 * Checks how the data folder is chosen and created: an explicit path wins over STARWAKE_DATA_DIR,
 * which wins over a folder under XDG_DATA_HOME. Each test works inside its own TempDir, and
 * ScopedEnv changes the process environment only for its scope, so later code sees the earlier
 * values again.
 */
#include "platform/prefs/DataFolder.hpp"

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using host::DataFolder;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, FlagBeatsEnvironmentWhichBeatsThePlatformFolder) {
    TempDir dir;
    const ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    {
        const ScopedEnv env("STARWAKE_DATA_DIR", (dir / "env").c_str());
        EXPECT_EQ(DataFolder::Resolve(dir / "flag" / "deep"), dir / "flag" / "deep");
        EXPECT_TRUE(fs::is_directory(dir / "flag" / "deep"));
        EXPECT_EQ(DataFolder::Resolve(std::nullopt), dir / "env");
        EXPECT_TRUE(fs::is_directory(dir / "env"));
    }
    // An empty value counts as unset, so the choice falls through to XDG_DATA_HOME.
    const ScopedEnv empty("STARWAKE_DATA_DIR", "");
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), dir / "xdg" / "Starwake" / "Starwake");
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "Starwake" / "Starwake"));
}

TEST(DataFolder, UnusableFolderIsAnErrorInTheLog) {
    TempDir dir;
    std::ofstream(dir / "file") << "x";
    testing_support::LogCapture log;
    // A regular file has this path, so no directory can be created there.
    EXPECT_EQ(DataFolder::Resolve(dir / "file"), std::nullopt);
    EXPECT_EQ(log.Count(host::LogLevel::Error, {(dir / "file").string()}), 1);
}
