// The outro's Watch and Recap in a running game: each plays the run so far between two of the
// game's frames, in its window (here the headless one), as the same game, then the game goes on
// where it was; the player's files do not change.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/GameFrames.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerClick.hpp"
#include "support/FileBytes.hpp"
#include "support/GameRun.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace {

host::Button* ButtonOf(host::Scene& scene, std::string_view name) {
    for (host::Entity* root : scene.Roots())
        for (host::Entity* e : root->SelfAndDescendants())
            if (e->name == name && e->activeInHierarchy()) return e->Get<host::Button>();
    return nullptr;
}

TEST(OutroReplays, WatchAndRecapPlayTheRunSoFarAsTheSameGameAndTheGameGoesOnWithItsFilesUnchanged) {
    testing_support::TempDir dir;
    // At full difficulty the autopilot loses its ship after some 30 s.
    const CommandLine cl = CommandLine::Parse({"--headless", "--autopilot", "--level", "--difficulty", "1", "--seed", "6",
                                               "--seconds", "120", "--data-dir", dir.path().string()});
    ASSERT_EQ(cl.error, "");
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    std::map<std::string, std::string> before, afterWatch, afterRecap;
    bool watched = false, recapped = false;
    Game::Run(cl, out, [&](host::FrameLoop& loop) {
        auto& frames = dynamic_cast<GameFrames&>(loop);
        while (frames.RunOneFrame()) {
            host::Scene* scene = frames.engine().scene();
            host::Button* watch = scene ? ButtonOf(*scene, "Button_Watch") : nullptr;
            if (!watch) continue;
            // The panel is open: before the autopilot taps on, each button in turn. First the
            // game's own changes of the finish go to disk (they wait up to a second of real time).
            ASSERT_TRUE(watch->interactable);
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            ASSERT_TRUE(frames.RunOneFrame());
            before = testing_support::FolderBytes(dir.path());
            ASSERT_TRUE(host::SendPointerClick(watch->entity()));
            ASSERT_TRUE(frames.RunOneFrame());  // the watch, then one tick of the game
            watched = true;
            afterWatch = testing_support::FolderBytes(dir.path());
            host::Button* recap = ButtonOf(*scene, "Button_Recap");
            ASSERT_NE(recap, nullptr) << "a lost run offers its recap";
            ASSERT_TRUE(host::SendPointerClick(recap->entity()));
            ASSERT_TRUE(frames.RunOneFrame());
            recapped = true;
            afterRecap = testing_support::FolderBytes(dir.path());
            EXPECT_EQ(frames.engine().scene(), scene) << "the game goes on in the outro it was in";
            return;
        }
    });
    const std::string text = testing_support::ReadAndClose(out);
    ASSERT_TRUE(watched && recapped) << text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
    EXPECT_NE(text.find("replay played the same game"), std::string::npos) << "the watch ran the whole run so far";
    EXPECT_NE(text.find("recap holds on the fatal hit in tick"), std::string::npos);
    EXPECT_EQ(text.find("departs"), std::string::npos);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(afterWatch, before);
    EXPECT_EQ(afterRecap, before);
}

}  // namespace
