// Every document of the pattern library, played headless at rank 0.01, 0.5 and 1.0 from an
// emitter on the right at a ship on the left: it compiles without a warning, fires, ends within
// its class's time and never has more live bullets than its class allows.
#include "constants/Resources.hpp"
#include "content/EnemyBullets.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

struct Budget {
    std::string_view prefix;
    double seconds;     // a run ends within this
    std::uint32_t live; // live bullets of one emitter at rank 1 at most
};

constexpr Budget kBudgets[] = {
    {"Fighter_", 3, 60}, {"Frigate_", 4, 120}, {"Cruiser_", 6, 250}, {"Turret_", 4, 120},
};
constexpr Budget kBoss{"", 20, 600};

const Budget& BudgetOf(std::string_view name) {
    for (const Budget& b : kBudgets)
        if (name.rfind(b.prefix, 0) == 0) return b;
    return kBoss;
}

struct Case {
    std::string_view document;  // "patterns/NAME"
    float rank;
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::string_view doc : k::Resources::PATTERNS)
        for (float rank : {0.01f, 0.5f, 1.0f}) cases.push_back({doc, rank});
    return cases;
}

class PatternLibraryTest : public testing_support::EngineFixture, public testing::WithParamInterface<Case> {
protected:
    PatternLibraryTest() {
        manager().SetBulletBank(EnemyBulletBank());
        manager().SetPlayerPositionQuery([](host::Entity*) { return host::Vec2{-6, 0}; });
        // The view of a 16:9 screen 10 units high, with the engine's margin.
        manager().SetRemovalArea({-8.9f - manager().removalMargin, -5 - manager().removalMargin},
                                 {8.9f + manager().removalMargin, 5 + manager().removalMargin});
        host::Entity& e = scene().CreateEntity("Emitter");
        e.SetPosition({6, 0, 0});
        emitter = &e.Add<host::PatternEmitter>();
    }
    host::PatternManager& manager() { return scene().System<host::PatternManager>(); }
    host::PatternEmitter* emitter = nullptr;
};

TEST_P(PatternLibraryTest, FiresEndsInTimeAndStaysUnderItsBudget) {
    const Case c = GetParam();
    const std::string_view name = c.document.substr(c.document.find('/') + 1);
    const Budget& budget = BudgetOf(name);
    testing_support::LogCapture log;
    const float rank = c.rank;
    manager().SetDifficultyProvider(this, [rank] { return rank; });
    ASSERT_NE(manager().Document(c.document), nullptr) << "does not compile";

    emitter->SetDocument(std::string(c.document));
    emitter->Restart();
    const int limit = static_cast<int>(budget.seconds * 60);
    int steps = 0;
    std::uint32_t most = 0;
    while (!emitter->Ended() && steps <= limit) {
        Frames(1);
        ++steps;
        most = std::max(most, emitter->Alive());
    }
    EXPECT_TRUE(emitter->Ended()) << "still running after " << budget.seconds << " s";
    EXPECT_GT(emitter->Fired(), 0u);
    // The bullets still in flight may crowd in later: follow them out of the view.
    for (int i = 0; i < 60 * 20 && emitter->Alive() > 0; ++i) {
        Frames(1);
        most = std::max(most, emitter->Alive());
    }
    EXPECT_LE(most, budget.live) << "live bullets at most";
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

std::string CaseName(const testing::TestParamInfo<Case>& p) {
    std::string name(p.param.document.substr(p.param.document.find('/') + 1));
    return name + "_rank_" + std::to_string(static_cast<int>(p.param.rank * 100 + 0.5f));
}

INSTANTIATE_TEST_SUITE_P(Library, PatternLibraryTest, testing::ValuesIn(AllCases()), CaseName);

TEST(PatternLibrary, EveryFileIsALibraryDocumentAndEveryDocumentHasItsFile) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("assets/patterns"))
        if (entry.path().extension() == ".xml") files.insert("patterns/" + entry.path().stem().string());
    std::set<std::string> listed(k::Resources::PATTERNS.begin(), k::Resources::PATTERNS.end());
    EXPECT_EQ(files, listed);
    EXPECT_EQ(listed.size(), k::Resources::PATTERNS.size()) << "a document is listed twice";
}

}  // namespace
