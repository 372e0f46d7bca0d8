#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

TEST(CommandLine, ParsesFlagsAndOptionsInBothForms) {
    auto cl = CommandLine::Parse({"--headless", "--seed", "42", "--seconds=12.5", "--data-dir", "/tmp/x", "--language=Russian"});
    EXPECT_EQ(cl.error, "");
    EXPECT_TRUE(cl.headless);
    EXPECT_FALSE(cl.autopilot);
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_DOUBLE_EQ(*cl.seconds, 12.5);
    EXPECT_EQ(cl.dataDir->string(), "/tmp/x");
    EXPECT_EQ(cl.language, "Russian");
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number, not \"-3\""},
        {{"--seconds", "0"}, "--seconds needs a positive number, not \"0\""},
        {{"--seconds", "nan"}, "--seconds needs a positive number, not \"nan\""},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--at", "3"}, "--at is only meaningful with --screenshot"},
        {{"--data-dir="}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLine::Parse(c.args).error, c.error) << c.args[0];
}
