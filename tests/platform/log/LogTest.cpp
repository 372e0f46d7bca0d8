/*
 * Checks what reaches the log's sink and how repeated problems are thinned out. Each test swaps in
 * a sink that collects lines, logs, and puts the old sink back before judging them. The sink is
 * shared by the whole program and the collector refers to a local vector, so it must not outlive
 * its test.
 */
#include "platform/log/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, SinkReceivesLevelsAndRestores) {
    std::vector<std::pair<host::LogLevel, std::string>> lines;
    auto old = host::Log::SetSink([&](host::LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
    host::Log::Info("a");
    host::Log::Warning("b");
    host::Log::SetSink(old);
    host::Log::Info("not captured");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, host::LogLevel::Info);
    EXPECT_EQ(lines[1].second, "b");
}

TEST(Log, ARepeatedProblemIsSaidOnceThenCountedAndNothingIsLostFromTheCount) {
    std::vector<std::string> lines;
    auto old = host::Log::SetSink([&](host::LogLevel, std::string_view s) { lines.emplace_back(s); });
    // Each text is said once, then summed up after 10 repeats and after 100 more. The flush
    // reports what is left: 1000 - 1 - 10 - 100 = 889.
    for (int i = 0; i < 1000; ++i) {
        host::Log::Warning("bad bullet");
        host::Log::Warning("bad orb");  // two floods interleaved
    }
    host::Log::Error("bad bullet");  // another level is another line
    host::Log::Flush();
    host::Log::Warning("bad bullet");  // after a flush: said again
    host::Log::Info("reloading");
    host::Log::Warning("bad bullet");  // after an info line: said again
    host::Log::SetSink(old);
    EXPECT_EQ(lines, (std::vector<std::string>{"bad bullet", "bad orb", "bad bullet (10 more times)", "bad orb (10 more times)",
                                               "bad bullet (100 more times)", "bad orb (100 more times)", "bad bullet",
                                               "bad bullet (889 more times)", "bad orb (889 more times)", "bad bullet",
                                               "reloading", "bad bullet"}));
}

TEST(Log, AProblemThatLeavesTheWindowOfRecentOnesIsSaidAgain) {
    std::vector<std::string> lines;
    auto old = host::Log::SetSink([&](host::LogLevel, std::string_view s) { lines.emplace_back(s); });
    // One more distinct problem than the window holds, which pushes out number 0.
    for (std::size_t i = 0; i <= host::Log::kRepeatWindow; ++i) host::Log::Warning("problem " + std::to_string(i));
    host::Log::Warning("problem 0");
    host::Log::SetSink(old);
    // The window's size plus one, plus number 0 said again as a new line.
    ASSERT_EQ(lines.size(), host::Log::kRepeatWindow + 2);
    EXPECT_EQ(lines.back(), "problem 0");
}
