// --screenshot FILE --at SECONDS: the frame at that game time, drawn offscreen to a PNG.
#include "support/FileBytes.hpp"
#include "support/GameRun.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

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

TEST(Screenshot, TheFrameAtTheGivenTimeIsDrawnOffscreenTheSameEveryTime) {
    testing_support::TempDir dir;
    std::string timeline;
    // Each shot has its own data directory, named after the image. Otherwise the second run would
    // start from the profile the first one left, and the two frames could differ for that reason
    // alone.
    const auto shot = [&](const std::string& name) {
        return RunGame({"--level", "--screenshot", (dir / name).string(), "--at", "4", "--autopilot", "--seed", "3", "--data-dir",
                    (dir / name).string() + ".data"},
                   timeline);
    };
    ASSERT_EQ(shot("a.png"), 0) << timeline;
    EXPECT_NE(timeline.find("screenshot of the frame at 4.0"), std::string::npos) << timeline;
    SDL_Surface* loaded = IMG_Load((dir / "a.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 puts the bytes in the order R, G, B, A on either endianness, four to a pixel with no
    // row padding, so the loop below can index the pixels as one flat array. The conversion
    // returns a new surface, hence the two separate frees.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // The backdrop fills the frame: no pixel is the black of an empty screen.
    long black = 0;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    // Alpha, the fourth byte, is left out of the sum, since an opaque black pixel would otherwise
    // not add up to 0.
    for (int i = 0; i < s->w * s->h; ++i)
        if (px[4 * i] + px[4 * i + 1] + px[4 * i + 2] == 0) ++black;
    EXPECT_EQ(black, 0);
    SDL_FreeSurface(s);
    ASSERT_EQ(shot("b.png"), 0);
    // The files are compared byte for byte, so the PNG encoding must repeat as well as the
    // picture. EXPECT_TRUE keeps a mismatch from printing both files.
    EXPECT_TRUE(testing_support::ReadBytes(dir / "a.png") == testing_support::ReadBytes(dir / "b.png"));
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
