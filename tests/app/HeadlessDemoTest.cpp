// The headless demo: after the intro the autopilot's ship shoots target ships, and the timeline
// tells of the hits, the deaths with their effect, the score, the stored kills and the shakes.
#include "app/Game.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(HeadlessDemo, TheAutopilotsShipDestroysTargetShips) {
    testing_support::TempDir dir;
    CommandLine cl = CommandLine::Parse({"--headless", "--autopilot", "--seconds", "20", "--data-dir", dir.path().string()});
    ASSERT_EQ(cl.error, "");
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(Game::Run(cl, out), 0);
    std::rewind(out);
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, out)) text.append(buf, n);
    std::fclose(out);

    const auto waves = text.find("level state: waves");
    ASSERT_NE(waves, std::string::npos) << text;
    for (const char* line : {"hit for 1", "camera shake 0.3 s", "score +100", "destroyed by the player",
                             "(effect Explosion, kills stored: 1)", "kills stored: 2"})
        EXPECT_NE(text.find(line, waves), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("hit for", 0), text.find("hit for", waves)) << "nothing is hit before waves";
}

}  // namespace
