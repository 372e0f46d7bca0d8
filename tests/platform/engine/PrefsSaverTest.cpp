// Coalesced saves of the profile: play writes it about once a second, never more than a second
// behind; pausing, losing focus and scene changes save at once.
#include "platform/engine/PrefsSaver.hpp"

#include "platform/prefs/FilePrefsStore.hpp"
#include "support/EngineFixture.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

using testing_support::FaultyFileSystem;

namespace {

class PrefsSaverTest : public testing_support::EngineFixture {
protected:
    PrefsSaverTest() {
        engine.RegisterScene("Other", [](host::Scene&) {});
        engine.AddSystem(&saver);
    }
    ~PrefsSaverTest() override { engine.RemoveSystem(&saver); }

    int Saves() const { return disk.Calls(FaultyFileSystem::Op::WriteFile); }
    /// What a crash now would leave: the kill count in the file on disk.
    int KillsOnDisk() const { return host::FilePrefsStore(dir.path()).GetInt("Kills", -1); }
    /// One frame of `dt` real seconds; the saver's clock moves with it.
    void Frame(double dt = kFrame) {
        now += dt;
        engine.Frame(static_cast<float>(dt));
    }

    testing_support::TempDir dir;
    FaultyFileSystem disk;
    host::FilePrefsStore store{dir.path(), disk};
    double now = 100;
    host::PrefsSaver saver{store, [this] { return now; }};
};

TEST_F(PrefsSaverTest, AKillEveryFrameIsSavedAboutOnceASecondAndNeverMoreThanASecondLate) {
    Frame();
    const int before = Saves();
    std::vector<std::pair<double, int>> history;  // (time, kills) after each frame
    for (int kills = 1; kills <= 600; ++kills) {  // ten seconds of play
        store.SetInt("Kills", kills);
        Frame();
        history.emplace_back(now, kills);
        // Everything counted up to a second ago is on the disk.
        int due = -1;
        for (auto [time, k] : history)
            if (time <= now - host::PrefsSaver::kInterval + 1e-9) due = k;
        ASSERT_GE(KillsOnDisk(), due) << "at " << now;
    }
    EXPECT_GE(Saves() - before, 9);
    EXPECT_LE(Saves() - before, 11);  // one save per frame would be 600
}

TEST_F(PrefsSaverTest, PausingLosingFocusAndChangingSceneSaveAtOnce) {
    Frame();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"pause", [&] { engine.clock().timeScale = 0; }},
        {"focus loss", [&] { engine.SetFocus(false); }},
        {"scene change", [&] { engine.LoadScene("Other"); }},
    };
    int kills = 0;
    for (const Case& c : cases) {
        Frame(0.01);
        store.SetInt("Kills", ++kills);
        Frame(0.01);  // well within the interval of the last save
        EXPECT_NE(KillsOnDisk(), kills) << c.what << ": play alone waits";
        c.act();
        Frame(0.01);
        EXPECT_EQ(KillsOnDisk(), kills) << c.what;
        engine.clock().timeScale = 1;
        engine.SetFocus(true);
        Frame(0.01);
    }
}

TEST_F(PrefsSaverTest, AFailedSaveIsRetriedAtTheNextInterval) {
    Frame();
    disk.Fail(FaultyFileSystem::Op::WriteFile, std::errc::no_space_on_device);
    store.SetInt("Kills", 5);
    Frame(1.5);
    EXPECT_TRUE(store.IsDirty());
    disk.Heal();
    Frame(0.1);
    EXPECT_TRUE(store.IsDirty());  // not before the interval is over
    Frame(1.0);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(KillsOnDisk(), 5);
}

}  // namespace
