// Reading a template's component field: no hook of the copy runs, the copy is gone after the
// frame, and a missing template or component reads as nothing.
#include "platform/scene/ReadTemplate.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

// The counter belongs to the test and is shared by every Unlock the template adds, so a hook run
// on the root or on its child shows up in the same number.
struct Unlock : host::Component {
    explicit Unlock(int* hooks) : hooks(hooks) {}
    int* hooks;
    float value = 0;
    void OnCreate() override { ++*hooks; }
    void OnActivate() override { ++*hooks; }
    void OnFirstFrame() override { ++*hooks; }
};

class ReadTemplateTest : public testing_support::EngineFixture {};

TEST_F(ReadTemplateTest, ReadsTheFieldWithoutWakingTheCopyAndTheCopyGoesAtTheFramesEnd) {
    int hooks = 0;
    engine.templates().Register("Ship", [&hooks](host::Entity& root) {
        root.Add<Unlock>(&hooks).value = 0.4f;
        // The child's Unlock keeps value 0, so reading 0.4 shows that the root's component was the
        // one read.
        root.scene().CreateEntity("Gun", &root).Add<Unlock>(&hooks);
    });
    engine.templates().Register("Bare", [](host::Entity&) {});
    // Taken after registration and before the first read, as the baseline for the leak check at
    // the end.
    const std::size_t before = scene().EntityCount();

    EXPECT_EQ(host::ReadTemplate<Unlock>(scene(), "Ship", [](const Unlock& u) { return u.value; }), 0.4f);
    EXPECT_EQ(scene().FindRoot("Ship"), nullptr) << "the read copy is never taken for a real one";
    EXPECT_EQ(host::ReadTemplate<Unlock>(scene(), "Bare", [](const Unlock& u) { return u.value; }), std::nullopt);
    {
        testing_support::LogCapture log;
        EXPECT_EQ(host::ReadTemplate<Unlock>(scene(), "Missing", [](const Unlock& u) { return u.value; }), std::nullopt);
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Missing"}), 1);
    }
    // The first frame's end frees the copies. The second would also let a component that had
    // wrongly woken run its hooks before the counter is checked.
    Frames(2);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(scene().EntityCount(), before);
}

}  // namespace
