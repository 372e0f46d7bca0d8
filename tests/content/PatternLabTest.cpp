// The pattern lab's control: the rank keys, the reload when the file changes on disk, a broken
// file that waits for its fix, and the loop after a run ends.
#include "support/CombatFixture.hpp"
#include "support/Fifo.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include "content/Content.hpp"
#include "content/PatternLab.hpp"
#include "content/PatternLabScene.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

// `n` aimed orbs, two steps apart, then the run ends.
std::string Burst(int n) {
    // The bare bullet gives no label, direction or speed, so look and aim are defaults: the flight
    // test below expects Bullet_Orb copies aimed at the ship. The wait follows each shot, the last
    // one too, so Burst(3) lasts about six steps.
    return "<?xml version=\"1.0\"?>\n<bulletml type=\"horizontal\">\n<action label=\"top\">\n<repeat><times>" +
           std::to_string(n) + "</times><action><fire><bullet/></fire><wait>2</wait></action></repeat>\n</action>\n" +
           "</bulletml>\n";
}

class PatternLabTest : public testing_support::CombatFixture {
protected:
    // The file is written before the scene is built, and the one frame is enough for a first load
    // attempt: tests read loaded() straight after this returns.
    void Open(const std::string& text) {
        Write(text);
        RegisterContent(engine);
        // 0.5 is the starting rank, from which the key test counts its steps.
        engine.RegisterScene("Lab", [this](host::Scene& s) { BuildPatternLabScene(s, {file, file.string(), 0.5f}); });
        engine.LoadScene("Lab");
        Frames(1);
        lab = scene().FindRoot("Pattern Lab")->Get<PatternLab>();
        ASSERT_NE(lab, nullptr);
    }
    // Writes the file and moves its time on, as an editor's save does.
    void Write(const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the next line sets the file's time.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // The growing offset gives two saves within one clock tick different times: the first lies
        // one second ahead, the second two.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++saves));
    }
    testing_support::TempDir dir;
    // Built from dir, so it must stay declared after it.
    std::filesystem::path file = dir / "lab.xml";
    PatternLab* lab = nullptr;
    int saves = 0;
};

TEST_F(PatternLabTest, TheKeysStepTheRankWithinZeroToOneAndThePatternsReadItAndBackCloses) {
    Open(Burst(1));
    // Each press gets a frame of its own, so the lab sees separate steps and not one held key.
    auto press = [&](int step, int times) {
        for (int i = 0; i < times; ++i) {
            input.PressAdjust(step);
            Frames(1);
            input.NewFrame();
        }
    };
    // Steps are 0.05 wide: 0.5 + 3 * 0.05 = 0.65.
    press(1, 3);
    EXPECT_FLOAT_EQ(lab->rank, 0.65f);
    // Twenty more steps would reach 1.65, so the rank must stop at 1.
    press(1, 20);
    EXPECT_FLOAT_EQ(lab->rank, 1.0f);
    press(-1, 30);
    EXPECT_FLOAT_EQ(lab->rank, 0.0f);
    // One step up from the floor gives 0.05 at once, so the surplus presses downwards were not
    // stored up. The value is read from the pattern manager, which shows that the patterns get the
    // lab's rank.
    press(1, 1);
    EXPECT_FLOAT_EQ(scene().System<host::PatternManager>().Difficulty(), 0.05f);

    EXPECT_FALSE(engine.quitRequested());
    input.PressBack();
    Frames(1);
    EXPECT_TRUE(engine.quitRequested()) << "the back key closes the lab";
}

TEST_F(PatternLabTest, AnEditedFileIsReloadedAndPlayedFromItsStart) {
    Open(Burst(3));
    RunFor(0.5);
    EXPECT_EQ(lab->Status(), "3 alive, 3 fired, ended");
    Write(Burst(5));
    RunFor(0.5);  // longer than the lab's look at the file
    // One load from Open and one from the edit; frames with an unchanged file add none.
    EXPECT_EQ(lab->loads(), 2);
    // A reload keeps the orbs in flight and the running count: 3 + 5 = 8. A replay of the old text
    // as well would have made it 11.
    EXPECT_EQ(lab->Status(), "8 alive, 8 fired, ended");
}

TEST_F(PatternLabTest, ABrokenFileIsReportedAndTheLabWaitsForItsFix) {
    testing_support::LogCapture log;
    // The label refers to no bullet, and the action and the root element are left unclosed. The
    // log capture has to exist before Open, because the error comes during its frame.
    Open("<bulletml type=\"horizontal\">\n<action label=\"top\">\n<fire><bulletRef label=\"gone\"/></fire>\n");
    EXPECT_FALSE(lab->loaded());
    EXPECT_EQ(log.Count(host::LogLevel::Error, {file.string(), "line"}), 1) << testing::PrintToString(log.Problems());
    EXPECT_NE(lab->Status().find("cannot run"), std::string::npos);
    Write(Burst(2));
    RunFor(0.5);
    EXPECT_TRUE(lab->loaded());
    EXPECT_EQ(lab->Status(), "2 alive, 2 fired, ended");
}

TEST_F(PatternLabTest, APipeOrAHugeFileInTheDocumentsPlaceIsRefusedUnread) {
    Open(Burst(2));
    ASSERT_TRUE(lab->loaded());
    testing_support::LogCapture log;
    // The path must be free before a pipe can be made there.
    std::filesystem::remove(file);
    {
        // Opening a named pipe for reading normally blocks until a writer appears, so a lab that
        // just opened the path would hang here.
        testing_support::Fifo pipe(file);
        RunFor(0.5);
        EXPECT_FALSE(pipe.Blocked()) << "the lab waited on the pipe";
        EXPECT_FALSE(lab->loaded());
        // One error for the whole half second, not one per frame.
        EXPECT_EQ(log.Count(host::LogLevel::Error, {file.string(), "not a regular file"}), 1) << testing::PrintToString(log.Problems());
    }
    Write("");
    // 1 GiB, 256 times the 4 MiB limit named in the expected error.
    std::filesystem::resize_file(file, 1u << 30);  // sparse: nothing is written, and nothing may be read
    RunFor(0.5);
    EXPECT_FALSE(lab->loaded());
    EXPECT_EQ(log.Count(host::LogLevel::Error, {file.string(), "cannot read", "larger than 4 MiB"}), 1)
        << testing::PrintToString(log.Problems());
    Write(Burst(2));
    RunFor(0.5);
    EXPECT_TRUE(lab->loaded());
}

TEST_F(PatternLabTest, ItsBulletsArePooledEntitiesFlyingFromTheEmitterAtTheShip) {
    Open(Burst(3));
    RunFor(0.5);
    std::vector<host::Entity*> shown;
    // Parked pool copies are inactive and must not be counted.
    for (host::Entity* e : scene().Roots())
        if (e->templateName() == "Bullet_Orb" && e->activeInHierarchy()) shown.push_back(e);
    ASSERT_EQ(shown.size(), 3u);
    const host::Entity* ship = scene().FindWithTag("Player");
    for (host::Entity* e : shown) {
        EXPECT_LT(e->position().x, 6) << "left the emitter towards the ship";
        EXPECT_GT(e->position().x, ship->position().x);
        EXPECT_NEAR(e->position().y, ship->position().y, 0.05) << "aimed at the ship";
    }
}

TEST_F(PatternLabTest, AnEndedRunStartsAgainAfterTheDelay) {
    Open(Burst(2));
    RunFor(0.2);
    EXPECT_EQ(lab->Status(), "2 alive, 2 fired, ended");
    RunFor(lab->restartDelay);
    // The first run ends after about four steps, well before the 0.2 s are over, so after a
    // further restartDelay the second run has had time to finish too. Its two orbs add to the two
    // still flying.
    EXPECT_EQ(lab->Status(), "4 alive, 4 fired, ended");
}

}  // namespace
