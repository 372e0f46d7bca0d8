// `starwake --pattern FILE --headless`: the lab's timeline, one line a second, and its errors.
#include "support/GameRun.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The result is the timeline text. A parse error is only a non-fatal expectation, so the run still
// starts and reports its own outcome through exitCode. The temporary directory holds the profile
// as well as the pattern files that the tests write.
std::string RunLab(const std::string& pattern, const std::string& seconds, const testing_support::TempDir& dir,
                   int* exitCode) {
    CommandLine cl = CommandLine::Parse(
        {"--pattern", pattern, "--rank", "0.01", "--headless", "--seconds", seconds, "--data-dir", dir.path().string()});
    EXPECT_EQ(cl.error, "");
    return testing_support::RunGame(cl, exitCode);
}

TEST(PatternLabRun, ToldOnceASecondLoopingAfterEachEnd) {
    testing_support::TempDir dir;
    // Three orbs and the run is over; the lab plays it again a second after.
    std::ofstream(dir / "three.xml") << "<bulletml type=\"horizontal\"><action label=\"top\"><repeat><times>3</times>"
                                        "<action><fire><bullet/></fire><wait>5</wait></action></repeat></action></bulletml>";
    // Starting at -1 keeps a run that never sets the code from passing as 0.
    int exitCode = -1;
    const std::string text = RunLab((dir / "three.xml").string(), "3", dir, &exitCode);
    EXPECT_EQ(exitCode, 0);
    // Three shots with a wait of 5 after each are done early in the first second, so this line
    // already says ended. The replay has added three more by 2.00 s, 3 + 3 = 6, and no orb has
    // left the count yet.
    EXPECT_NE(text.find("[    1.00 s] pattern: 3 alive, 3 fired, ended\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[    2.00 s] pattern: 6 alive, 6 fired, ended\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[    3.00 s] pattern: "), std::string::npos) << text;
}

TEST(PatternLabRun, ALibraryDocumentByNameAndAFaultWithItsLine) {
    testing_support::TempDir dir;
    int exitCode = -1;
    std::string text = RunLab("Cruiser_4", "1", dir, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(text.find("[    1.00 s] pattern: "), std::string::npos) << text;
    EXPECT_NE(text.find(" fired, running"), std::string::npos) << text;

    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the lab opens the file. The text stops inside wait with every element still open.
    std::ofstream(dir / "broken.xml") << "<bulletml type=\"horizontal\">\n<action label=\"top\">\n<wait>1\n";
    text = RunLab((dir / "broken.xml").string(), "1", dir, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(text.find("error: " + (dir / "broken.xml").string() + " line "), std::string::npos) << text;
    EXPECT_NE(text.find("pattern: cannot run"), std::string::npos) << text;

    // A document that is found but faulty still exits with 0 and tells the fault in the timeline;
    // a name that matches nothing exits with 2.
    text = RunLab("No_Such_Pattern", "1", dir, &exitCode);
    EXPECT_EQ(exitCode, 2);
}

}  // namespace
