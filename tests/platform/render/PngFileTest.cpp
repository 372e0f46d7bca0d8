// Pictures are written whole or not at all.
#include "platform/render/PngFile.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/FileBytes.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Op = testing_support::FaultyFileSystem::Op;

// Makes an opaque 16x9 picture, 576 bytes of RGBA. Only the red value differs between calls, so an
// old and a new picture can be told apart by their file bytes.
host::PixelImage Picture(std::uint8_t red) {
    host::PixelImage image;
    image.width = 16;
    image.height = 9;
    for (int i = 0; i < image.width * image.height; ++i) image.rgba.insert(image.rgba.end(), {red, 40, 200, 255});
    return image;
}

// Counts the entries directly in the folder, so a leftover temporary file of whatever name shows
// up as one too many.
int FilesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Each case first saves a good picture with the real file system, then saves another over it with
// one step made to fail. The old bytes must survive a fault at the write, the sync or the rename.
TEST(PngFile, AFailedWriteKeepsTheOldPictureAndLeavesNoPartialFile) {
    struct Case {
        Op op;
        std::errc error;
    };
    const Case cases[] = {
        {Op::WriteFile, std::errc::no_space_on_device},  // half the bytes reach the disk, as when it is full
        {Op::WriteFile, std::errc::file_too_large},
        {Op::SyncFile, std::errc::io_error},
        {Op::Rename, std::errc::permission_denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        testing_support::TempDir dir;
        const auto file = dir / "shot.png";
        ASSERT_TRUE(host::PngFile::Save(Picture(10), file));
        const std::string old = testing_support::ReadBytes(file);
        testing_support::FaultyFileSystem files;
        files.Fail(c.op, c.error);
        // Capturing starts after the good save, so the one expected error belongs to the failing
        // save and names both the file and the cause.
        testing_support::LogCapture log;
        EXPECT_FALSE(host::PngFile::Save(Picture(250), file, files));
        EXPECT_EQ(log.Count(host::LogLevel::Error, {file.string(), std::make_error_code(c.error).message()}), 1);
        EXPECT_EQ(testing_support::ReadBytes(file), old);
        EXPECT_EQ(FilesIn(dir.path()), 1);
    }
}

TEST(PngFile, ANewPictureReadsBackAndAFailedOneLeavesNoFile) {
    testing_support::TempDir dir;
    const auto file = dir / "new.png";
    testing_support::FaultyFileSystem files;
    files.Fail(Op::WriteFile, std::errc::no_space_on_device);
    EXPECT_FALSE(host::PngFile::Save(Picture(1), file, files));
    EXPECT_EQ(FilesIn(dir.path()), 0);
    // The same file system object is used again, so the earlier failure must not hinder a later
    // save.
    files.Heal();
    ASSERT_TRUE(host::PngFile::Save(Picture(1), file, files));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 16);
    EXPECT_EQ(s->h, 9);
    SDL_FreeSurface(s);
}

// On Linux, writes to /dev/full fail for lack of space. The path must still be a device
// afterwards, not a regular file renamed over it, and no temporary file may stay beside it.
TEST(PngFile, AFullDeviceIsReportedAndStaysTheDevice) {
    testing_support::LogCapture log;
    EXPECT_FALSE(host::PngFile::Save(Picture(1), "/dev/full"));
    EXPECT_EQ(log.Count(host::LogLevel::Error, {"/dev/full", "No space left on device"}), 1);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_FALSE(std::filesystem::exists("/dev/full.tmp"));
}

}  // namespace
