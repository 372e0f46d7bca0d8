// The one routine that plays a boss's phase table: its order and its start, each phase
// beginning in the tick in which the one before ends, the shots of a row fired and silenced, and
// the tables it cannot play (empty, or a cycle that takes no time) reported instead of hanging.
#include "support/CombatFixture.hpp"
#include "support/CountingAllocator.hpp"
#include "support/LogCapture.hpp"
#include "platform/bulletml/PatternFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/BossPhase.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boss_phase_test {
using testing_support::CombatFixture;
using testing_support::LogCapture;
namespace {

/// A boss component whose moves note when they begin and end, in ticks since `start`.
struct Fighter : host::Component {
    using Phase = BossPhase<Fighter>;
    std::vector<Phase> phases;
    std::size_t phase = 0;
    std::array<host::PatternEmitter*, 2> cannons{};
    std::int64_t start = 0;
    std::vector<std::string> notes;
    std::vector<std::int64_t> ticks;

    void Note(std::string what) {
        notes.push_back(std::move(what));
        ticks.push_back(clock().frameCount - start);
    }
    host::Routine Hold(const Phase& p) {
        Note(std::string(p.name));
        FireShots(entity().name, cannons, p.shots);
        co_await entity().Get<Boss>()->Wait(p.length);
        co_await FireOnThenRest(*entity().Get<Boss>(), cannons, p);
        Note(std::string(p.name) + " end");
    }
    host::Routine Instant(const Phase&) {
        Note("instant");
        co_return;
    }
};

class BossPhaseTest : public CombatFixture {
protected:
    BossPhaseTest() {
        MainCamera();  // the boss's entry flies to a screen point
        scene().System<host::PatternManager>().Define(
            "test/hold", testing_support::BulletmlDocument("<action label=\"top\"><wait>1000000</wait></action>"));
        engine.Service<Boss::Taps>().OnFightEvent.Subscribe<&BossPhaseTest::Said>(this);
    }
    void TearDown() override {
        engine.Service<Boss::Taps>().OnFightEvent.Unsubscribe<&BossPhaseTest::Said>(this);
        CombatFixture::TearDown();
    }
    /// A boss with a Fighter and two cannons; `play` starts its table.
    Fighter& MakeFighter(std::vector<Fighter::Phase> phases, std::size_t first = 0) {
        host::Entity& e = scene().CreateEntity("Fighter");
        e.Add<Health>().health = 10;
        boss = &e.Add<Boss>();
        auto& f = e.Add<Fighter>();
        f.phases = std::move(phases);
        f.phase = first;
        for (std::size_t i = 0; i < f.cannons.size(); ++i)
            f.cannons[i] = &scene().CreateEntity("Cannon " + std::to_string(i), &e).Add<host::PatternEmitter>();
        return f;
    }
    void Play(Fighter& f) {
        f.start = engine.clock().frameCount;
        f.StartRoutine(PlayPhases(*boss, f));
    }

    Boss* boss = nullptr;
    std::vector<std::string> told;

private:
    void Said(host::Entity*, std::string_view what) { told.emplace_back(what); }
};

// Every document of the table is compiled when PreparePhases runs (a boss's creation), the
// ones of phases far ahead included, so that no first fire loads one.
TEST_F(BossPhaseTest, PreparingCompilesEveryDocumentOfTheTableAtOnce) {
    LogCapture log;
    Fighter& f = MakeFighter({{"A", &Fighter::Hold, 1, 0, 0, {{{0, "test/hold"}}}},
                              {"B", &Fighter::Hold, 1, 0, 0, {{{0, "patterns/Fighter_1"}, {1, "patterns/No_Such_Pattern"}}}},
                              {"C", &Fighter::Hold, 1, 0, 0, {{{-1, "patterns/Unused_Slot"}}}}});
    PreparePhases(scene(), f.phases);
    ASSERT_FALSE(log.Problems().empty()) << "the missing document is reported now";
    for (const std::string& problem : log.Problems())
        EXPECT_NE(problem.find("No_Such_Pattern"), std::string::npos) << "only it: an unused slot is not loaded";
    const std::size_t before = testing_support::AllocationCount();
    EXPECT_NE(scene().System<host::PatternManager>().Document("patterns/Fighter_1"), nullptr);
    EXPECT_EQ(testing_support::AllocationCount(), before) << "compiled already";
}

TEST_F(BossPhaseTest, PlaysTheRowsInOrderFromTheFirstPhaseEachBeginningInTheTickThePreviousEnds) {
    Fighter& f = MakeFighter({{"A", &Fighter::Hold, 0.25f}, {"B", &Fighter::Hold, 0.25f, 0, 0.25f}, {"C", &Fighter::Hold}},
                             /*first=*/1);
    Play(f);
    RunFor(1.5);
    ASSERT_GE(f.notes.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(f.notes.begin(), f.notes.begin() + 8),
                testing::ElementsAre("B", "B end", "C", "C end", "A", "A end", "B", "B end"));
    EXPECT_THAT(told, testing::IsSupersetOf({"phase B", "phase C", "phase A"}));
    EXPECT_EQ(told.front(), "phase B");
    const auto& t = f.ticks;
    EXPECT_EQ(t[0], 0) << "the first phase begins inside the start call";
    // Each stretch ends in the tick after its seconds have run out.
    EXPECT_NEAR(t[1] - t[0], 32, 2) << "B: its 0.25 s and its 0.25 s of rest";
    EXPECT_EQ(t[2], t[1]) << "C begins in the tick B ends";
    EXPECT_EQ(t[3], t[2]) << "C takes no time";
    EXPECT_EQ(t[4], t[3]);
    EXPECT_NEAR(t[5] - t[4], 16, 1);
    EXPECT_EQ(t[6], t[5]) << "after the last row, the first";
}

TEST_F(BossPhaseTest, FiresTheShotsOfARowAndSilencesThemAfterMoreBeforeTheRest) {
    Fighter& f = MakeFighter({{"Fire", &Fighter::Hold, 0.5f, 0.5f, 1, {{{1, "test/hold"}, {0, "test/hold"}}}}});
    Play(f);
    EXPECT_FALSE(f.cannons[0]->Ended());
    EXPECT_FALSE(f.cannons[1]->Ended());
    EXPECT_EQ(f.cannons[0]->document, "test/hold");
    RunFor(0.9);
    EXPECT_FALSE(f.cannons[0]->Ended()) << "fires on for `more`";
    RunFor(0.2);
    EXPECT_TRUE(f.cannons[0]->Ended()) << "silent for the rest";
    EXPECT_TRUE(f.cannons[1]->Ended());
}

TEST_F(BossPhaseTest, TablesItCannotPlayAreReportedAndNeverHang) {
    struct Case {
        const char* what;
        std::vector<Fighter::Phase> phases;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"an empty table", {}, "no phases to play"},
        {"a cycle that takes no time", {{"A", &Fighter::Instant}, {"B", nullptr}}, "a whole cycle of phases took no time"},
        {"a shot at a cannon it has not", {{"A", &Fighter::Hold, 1, 0, 0, {{{5, "test/hold"}}}}}, "no cannon 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Fighter& f = MakeFighter(c.phases);
        Play(f);
        Frames(3);
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {c.logged}) + log.Count(host::LogLevel::Error, {c.logged}), 1);
        if (!c.phases.empty() && c.phases[0].move == &Fighter::Instant) {
            EXPECT_THAT(f.ticks, testing::ElementsAre(0, 1, 2, 3)) << "one cycle a tick";
        }
        f.entity().SetActive(false);
    }
}

}  // namespace
}  // namespace boss_phase_test
