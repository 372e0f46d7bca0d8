#include "app/Game.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string RunHeadless(const std::vector<std::string>& extra, const std::filesystem::path& data) {
    std::vector<std::string> args = {"--headless", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    CommandLine cl = CommandLine::Parse(args);
    EXPECT_EQ(cl.error, "");
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(Game::Run(cl, out), 0);
    std::rewind(out);
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, out)) text.append(buf, n);
    std::fclose(out);
    return text;
}

TEST(Game, AHeadlessRunMakesTheLevelRunAndKeepsTheProfile) {
    testing_support::TempDir dir;
    std::string first = RunHeadless({"--seconds", "1"}, dir.path());
    EXPECT_NE(first.find("level run created: 31 waves at difficulty 0.01"), std::string::npos) << first;
    EXPECT_NE(first.find("run over"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs"));
}

TEST(Game, ListsEveryAchievementWithItsState) {
    testing_support::TempDir dir;
    std::string text = RunHeadless({"--achievements"}, dir.path());
    EXPECT_NE(text.find("ACH_KILLS_1000"), std::string::npos);
    EXPECT_NE(text.find("ACH_LEVEL_SURVIVED"), std::string::npos);
    EXPECT_NE(text.find("locked"), std::string::npos);
}

}  // namespace
