/*
 * Checks that an installed log sink receives the level and text of what is logged, and that
 * putting back the sink SetSink returned ends the capture.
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
