// The Skull playing its template's phase table: its eye, head and jaw attacks in their order and
// timing, one cannon at a time, at the hold points or roaming, the mouth open from the jaw attack
// to the next phase; and its achievement.
#include "support/CombatFixture.hpp"
#include "platform/bulletml/PatternFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Skull.hpp"
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace skull_test {
using testing_support::CombatFixture;
namespace {

/// A stretch of the fight in which the same cannon fires ("" for none).
struct Stretch {
    std::string firing;
    double start = 0, end = 0;
    std::string phaseAtStart;
    /// The phase changed this many seconds into the stretch (-1: it did not).
    double phaseChangeAfter = -1;
    host::Vec3 viewportAtStart;
    bool moved = false;
    /// Seconds of the stretch in which the mouth was open.
    double mouthOpenFor = 0;
    double duration() const { return end - start; }
};

class SkullTest : public CombatFixture {
protected:
    SkullTest() : camera(MainCamera()) {
        // In place of the template's documents: each fires nothing and never ends by itself, so
        // Ended() tells whether a cannon was stopped.
        for (const char* doc : {"patterns/Skull_1", "patterns/Skull_2", "patterns/Skull_3"})
            scene().System<host::PatternManager>().Define(
                doc, testing_support::BulletmlDocument("<action label=\"top\"><wait>1000000</wait></action>"));
    }

    host::PatternEmitter* Cannon(host::Entity& parent, const char* name) {
        return &scene().CreateEntity(name, &parent).Add<host::PatternEmitter>();
    }
    /// A Skull standing on its entry point, so the combat starts in the first frame, with the
    /// phase `first` (an index in its table).
    Skull& MakeSkull(std::size_t first = 0) {
        using C = host::AnimatorController;
        auto mouth = std::make_shared<C>();
        mouth->parameters = {{"OpenMouth", C::ParameterType::Trigger}, {"CloseMouth", C::ParameterType::Trigger}};
        mouth->states = {{.name = "Shut", .loop = true, .transitions = {{.to = "Open", .conditions = {C::Trigger("OpenMouth")}}}},
                         {.name = "Open", .loop = true, .transitions = {{.to = "Shut", .conditions = {C::Trigger("CloseMouth")}}}}};
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Skull");
        e.tag = "Enemy";
        e.SetPosition(camera.ViewportToWorldPoint({0.7f, 0.5f, 0}));
        e.Add<Health>().health = 500;
        e.Add<Boss>();
        e.Add<host::Animator>(mouth);
        auto& skull = e.Add<Skull>();
        const auto table = skull_parts::Phases();
        skull.phases.assign(table.begin(), table.end());
        skull.phase = first;
        skull.cannons[Skull::Eyes] = Cannon(e, "Eyes");
        skull.cannons[Skull::Head] = Cannon(e, "Head");
        skull.cannons[Skull::Jaw] = Cannon(e, "Jaw");
        scene().FinishBuilding();
        Frames(1);
        return skull;
    }
    static std::string Firing(const Skull& s) {
        std::string out;
        for (host::PatternEmitter* c : s.cannons)
            if (!c->Ended()) out += (out.empty() ? "" : "+") + c->entity().name;
        return out;
    }
    /// Runs the fight for `seconds`, frame by frame, cut into stretches by the cannon firing.
    std::vector<Stretch> Record(const Skull& skull, double seconds) {
        std::vector<Stretch> out;
        const auto* animator = skull.entity().Get<host::Animator>();
        const double end = engine.clock().time + seconds;
        std::string lastPhase(CurrentPhase(skull));
        while (engine.clock().time < end) {
            Frames(1);
            const double now = engine.clock().time;
            const std::string firing = Firing(skull);
            const host::Vec3 at = camera.WorldToViewportPoint(skull.entity().position());
            if (out.empty() || out.back().firing != firing) {
                if (!out.empty()) out.back().end = now;
                out.push_back({.firing = firing, .start = now, .phaseAtStart = std::string(CurrentPhase(skull)),
                               .viewportAtStart = at});
            } else if (CurrentPhase(skull) != lastPhase && out.back().phaseChangeAfter < 0) {
                out.back().phaseChangeAfter = now - out.back().start;
            }
            Stretch& s = out.back();
            s.moved = s.moved || !host::Arrived(at, s.viewportAtStart);
            if (animator->IsInState("Open")) s.mouthOpenFor += kFrame;
            lastPhase = CurrentPhase(skull);
        }
        out.pop_back();  // cut off by the end of the recording
        return out;
    }

    host::Camera& camera;
};

// Timings hold to a frame or two: a move's first step runs in the frame that starts it.
constexpr double kFrameSlack = 0.05;

TEST_F(SkullTest, EyesHeadAndJawFireInTurnEachFromItsPlace) {
    struct Case {
        std::size_t first;  // HoldTop, HoldBot
        std::vector<std::string> firing;  // the stretches from the combat start on
    };
    const Case cases[] = {
        {0, {"", "Eyes", "Head", "", "Jaw", "", "Eyes", "Head", "", "Jaw"}},
        {2, {"", "Jaw", "", "Eyes", "Head", "", "Jaw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first == 0 ? "starting in HoldTop" : "starting in HoldBot");
        Skull& skull = MakeSkull(c.first);
        ASSERT_EQ(skull.state, Skull::State::Combat);
        const std::vector<Stretch> stretches = Record(skull, 80);
        ASSERT_GE(stretches.size(), c.firing.size());
        for (std::size_t i = 0; i < c.firing.size(); ++i) {
            const Stretch& s = stretches[i];
            SCOPED_TRACE("stretch " + std::to_string(i) + " '" + s.firing + "' from " + std::to_string(s.start) + " s");
            EXPECT_EQ(s.firing, c.firing[i]);
            if (s.firing == "Eyes") {
                EXPECT_EQ(s.phaseAtStart, "HoldTop");
                EXPECT_NEAR(s.duration(), 11, kFrameSlack);
                EXPECT_NEAR(s.viewportAtStart.x, 0.8f, 1e-4f);
                EXPECT_NEAR(s.viewportAtStart.y, 0.8f, 1e-4f);
                EXPECT_FALSE(s.moved) << "holds the upper right";
                EXPECT_EQ(s.mouthOpenFor, 0);
            } else if (s.firing == "Head") {
                EXPECT_EQ(s.phaseAtStart, "FreeMovement");
                EXPECT_NEAR(s.duration(), 8, kFrameSlack);
                EXPECT_TRUE(s.moved) << "roams while the head fires";
                EXPECT_EQ(s.mouthOpenFor, 0);
                EXPECT_EQ(stretches[i - 1].firing, "Eyes") << "the head takes over from the eyes at once";
            } else if (s.firing == "Jaw") {
                EXPECT_EQ(s.phaseAtStart, "HoldBot");
                EXPECT_NEAR(s.duration(), 6, kFrameSlack);
                EXPECT_NEAR(s.viewportAtStart.x, 0.8f, 1e-4f);
                EXPECT_NEAR(s.viewportAtStart.y, 0.2f, 1e-4f);
                EXPECT_FALSE(s.moved) << "holds the lower right";
                // The trigger is set in the frame the jaw starts; the animator takes it in the next.
                EXPECT_NEAR(s.mouthOpenFor, s.duration(), kFrameSlack);
            } else if (i > 0 && stretches[i - 1].firing == "Head") {
                // Two quiet seconds where the roam ended, then the travel to the lower right.
                EXPECT_NEAR(s.phaseChangeAfter, 2, kFrameSlack);
                EXPECT_EQ(s.mouthOpenFor, 0);
            } else if (i > 0 && stretches[i - 1].firing == "Jaw") {
                // The mouth stays open for the quiet second, then closes as the Skull sets off.
                EXPECT_EQ(s.phaseAtStart, "HoldBot");
                EXPECT_NEAR(s.phaseChangeAfter, 1, kFrameSlack);
                EXPECT_NEAR(s.mouthOpenFor, 1, kFrameSlack);
                EXPECT_TRUE(s.moved);
            } else {
                EXPECT_EQ(i, 0u) << "only the first travel has no attack before it";
                EXPECT_TRUE(s.moved);
                EXPECT_EQ(s.mouthOpenFor, 0);
            }
        }
        skull.entity().SetActive(false);
    }
}

TEST_F(SkullTest, ReportsItsAchievementOnlyWhenDestroyed) {
    Skull& skull = MakeSkull();
    skull.entity().SetActive(false);
    EXPECT_EQ(Reported(Achievement::ACH_SKULL_DEFEATED), 0) << "switched off with health left";
    skull.entity().SetActive(true);
    Frames(1);
    Health& health = *skull.entity().Get<Health>();
    health.TakeDamage(health.health + 1);
    Frames(1);
    EXPECT_FALSE(skull.entity().activeSelf());
    EXPECT_EQ(Reported(Achievement::ACH_SKULL_DEFEATED), 1);
    EXPECT_THAT(journal.Take(), testing::Contains("boss died"));
}

}  // namespace
}  // namespace skull_test
