// --screenshot FILE --at SECONDS: the frame at that game time, drawn offscreen to a PNG.
#include "support/FileBytes.hpp"
#include "support/GameRun.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The text is appended, so a test that runs the game more than once keeps all the output for its
// failure messages.
int RunGame(const std::vector<std::string>& args, std::string& timeline) {
    CommandLine cl = CommandLine::Parse(args);
    EXPECT_EQ(cl.error, "");
    int code = -1;
    timeline += testing_support::RunGame(cl, &code);
    return code;
}

/// The picture in `file` as RGBA bytes (free it with SDL_FreeSurface); null when it does not load.
SDL_Surface* LoadRgba(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return s;
}

TEST(Screenshot, TheFrameAtTheGivenTimeIsDrawnOffscreenTheSameEveryTime) {
    testing_support::TempDir dir;
    std::string timeline;
    const auto shot = [&](const std::string& name) {
        return RunGame({"--level", "--screenshot", (dir / name).string(), "--at", "4", "--autopilot", "--seed", "3", "--data-dir",
                    (dir / name).string() + ".data"},
                   timeline);
    };
    ASSERT_EQ(shot("a.png"), 0) << timeline;
    EXPECT_NE(timeline.find("screenshot of the frame at 4.0"), std::string::npos) << timeline;
    SDL_Surface* s = LoadRgba(dir / "a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // The backdrop fills the frame: no pixel is the black of an empty screen.
    long black = 0;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i)
        if (px[4 * i] + px[4 * i + 1] + px[4 * i + 2] == 0) ++black;
    EXPECT_EQ(black, 0);
    SDL_FreeSurface(s);
    ASSERT_EQ(shot("b.png"), 0);
    EXPECT_TRUE(testing_support::ReadBytes(dir / "a.png") == testing_support::ReadBytes(dir / "b.png"));
}

// --window-size sets the picture's size; a shape wider than 21:9 gets black bars beside the
// play area, which the backdrop fills.
TEST(Screenshot, TheWindowSizeSetsThePictureAndAWideOneGetsBars) {
    testing_support::TempDir dir;
    std::string timeline;
    ASSERT_EQ(RunGame({"--level", "--screenshot", (dir / "wide.png").string(), "--at", "1", "--window-size", "1280x240",
                       "--data-dir", (dir / "data").string()},
                      timeline),
              0)
        << timeline;
    SDL_Surface* s = LoadRgba(dir / "wide.png");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 1280);
    ASSERT_EQ(s->h, 240);
    // Black in the columns of the bars (360 each side of the 560 of 21:9), none in the area's.
    long barBlack = 0, areaBlack = 0;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = px + 4 * (y * s->w + x);
            const bool black = p[0] + p[1] + p[2] == 0;
            if (x < 360 || x >= 920)
                barBlack += black;
            else
                areaBlack += black;
        }
    EXPECT_EQ(barBlack, 2L * 360 * 240);
    EXPECT_EQ(areaBlack, 0);
    SDL_FreeSurface(s);
}

TEST(Screenshot, AFileThatCannotBeWrittenFailsTheRunWithItsPathInTheLog) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    std::string timeline;
    // Neither parent folder exists, so the file cannot even be opened.
    const auto file = dir / "missing" / "folder" / "shot.png";
    EXPECT_EQ(RunGame({"--screenshot", file.string(), "--data-dir", (dir / "data").string()}, timeline), 1);
    EXPECT_EQ(log.Count(host::LogLevel::Error, {file.string()}), 1);
}

TEST(Screenshot, AFullDiskFailsTheRunAndNothingSaysSaved) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    std::string timeline;
    // On Linux this device opens normally and refuses the data with ENOSPC, so the failure comes
    // only when bytes are written out, later than in the missing folder case.
    EXPECT_EQ(RunGame({"--screenshot", "/dev/full", "--data-dir", (dir / "data").string()}, timeline), 1);
    EXPECT_EQ(log.Count(host::LogLevel::Error, {"/dev/full", "No space left on device"}), 1);
    EXPECT_EQ(timeline.find("saved"), std::string::npos) << timeline;
}

}  // namespace
