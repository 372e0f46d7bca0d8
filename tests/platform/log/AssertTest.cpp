// Programming errors stop at the check that sees them, with the check's message; a handler that
// returns instead (as a tool or a test may install) gets the caller's safe fallback.
#include "platform/log/Assert.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct Reenters : host::Component {
    void OnFrame() override { engine().Frame(1.0f / 60); }
};

int failures = 0;
void Count(const host::Assert::Failure&) { ++failures; }

class AssertTest : public testing_support::EngineFixture {
protected:
    AssertTest() { testing::GTEST_FLAG(death_test_style) = "threadsafe"; }
};

TEST_F(AssertTest, BrokenInvariantsDieWithTheirMessage) {
    host::Entity& root = scene().CreateEntity("root");
    host::Entity& leaf = scene().CreateEntity("leaf", &scene().CreateEntity("mid", &root));
    EXPECT_DEATH(root.SetParent(&leaf), "programming error: an entity cannot become a child of its own descendant");

    scene().CreateEntity("loop").Add<Reenters>();
    EXPECT_DEATH(Frames(1), "programming error: Engine::Frame was called from inside a frame");

    Reenters loose;
    EXPECT_DEATH(loose.entity(), "programming error: a component was used that is not on an entity");
}

TEST_F(AssertTest, AHandlerThatReturnsGetsTheSafeFallback) {
    const host::Assert::Handler before = host::Assert::SetHandler(&Count);
    failures = 0;
    host::Entity& root = scene().CreateEntity("root");
    host::Entity& leaf = scene().CreateEntity("leaf", &root);
    root.SetParent(&leaf);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(root.parent(), nullptr);  // still a tree
    EXPECT_EQ(leaf.parent(), &root);

    scene().CreateEntity("loop").Add<Reenters>();
    Frames(1);
    EXPECT_EQ(failures, 2);  // the nested frame did not run
    EXPECT_EQ(host::Assert::SetHandler(before), &Count);
}

}  // namespace
