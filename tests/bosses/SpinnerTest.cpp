// The Spinner playing its template's phase table: the cycle with the move of each phase and the
// documents each cannon fires (silent while travelling and resting), the sweep's turning points,
// the turn about itself at the centre, and its achievement.
#include "support/CombatFixture.hpp"
#include "platform/bulletml/PatternFixture.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Spinner.hpp"
#include "content/bosses/Spinner/SpinnerTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace spinner_test {
using testing_support::CombatFixture;
namespace {

/// `degrees` as the signed shortest turn from 0.
float Signed(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

class SpinnerTest : public CombatFixture {
protected:
    SpinnerTest() : camera(MainCamera()) {
        // In place of the template's documents: each fires nothing and never ends by itself, so
        // Ended() tells whether a cannon stopped.
        for (const char* doc : {"patterns/Spinner_TopDown", "patterns/Spinner_FreeMovement", "patterns/Spinner_HoldCenter_Top",
                                "patterns/Spinner_HoldCenter_Bot"})
            scene().System<host::PatternManager>().Define(
                doc, testing_support::BulletmlDocument("<action label=\"top\"><wait>1000000</wait></action>"));
        engine.Service<Boss::Taps>().OnFightEvent.Subscribe<&SpinnerTest::BossSaid>(this);
    }
    void TearDown() override {
        engine.Service<Boss::Taps>().OnFightEvent.Unsubscribe<&SpinnerTest::BossSaid>(this);
        CombatFixture::TearDown();
    }

    host::Vec3 Viewport(float x, float y) const { return camera.ViewportToWorldPoint({x, y, 0}); }

    /// A Spinner standing on its entry point, so the combat starts in the first frame.
    Spinner& MakeSpinner() {
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Spinner");
        e.tag = "Enemy";
        e.SetPosition(Viewport(0.7f, 0.5f));
        e.Add<Health>().health = 500;
        e.Add<Boss>();
        auto& spinner = e.Add<Spinner>();
        const auto table = spinner_parts::Phases();
        spinner.phases.assign(table.begin(), table.end());
        spinner.cannons[Spinner::Top] = Cannon(e, "Top", 1.1f);
        spinner.cannons[Spinner::Bottom] = Cannon(e, "Bot", -1.1f);
        spinner_ = &spinner;
        scene().FinishBuilding();
        Frames(1);
        return spinner;
    }
    host::PatternEmitter* Cannon(host::Entity& parent, const char* name, float y) {
        host::Entity& e = scene().CreateEntity(name, &parent);
        e.localPosition = {0, y, 0};
        return &e.Add<host::PatternEmitter>();
    }

    /// What the cannons do now: "fire <top doc> <bottom doc>", or "silent".
    std::string Cannons() const {
        const host::PatternEmitter* top = spinner_->cannons[Spinner::Top];
        const host::PatternEmitter* bot = spinner_->cannons[Spinner::Bottom];
        if (top->Ended() && bot->Ended()) return "silent";
        return "fire " + (top->Ended() ? "-" : top->document) + " " + (bot->Ended() ? "-" : bot->document);
    }

    /// One change in the fight: a phase begins, or the cannons start or fall silent.
    struct Mark {
        double at;
        std::string what;
        host::Vec3 position;
    };
    void Note(std::string what) {
        marks.push_back({engine.clock().time, std::move(what), spinner_->entity().position()});
    }
    void PollCannons() {
        const std::string now = Cannons();
        if (now != cannons_) Note(cannons_ = now);
    }
    void BossSaid(host::Entity*, std::string_view what) {
        PollCannons();  // a stop in the same callback comes before the next phase
        Note(std::string(what));
    }
    /// Runs `seconds`, noting every change frame by frame.
    void Watch(double seconds) {
        const double end = engine.clock().time + seconds;
        while (engine.clock().time < end) {
            Frames(1);
            PollCannons();
        }
    }

    host::Camera& camera;
    std::vector<Mark> marks;

private:
    Spinner* spinner_ = nullptr;
    std::string cannons_ = "silent";
};

TEST_F(SpinnerTest, CyclesItsPhasesWithTheirMovesAndCannons) {
    Spinner& spinner = MakeSpinner();
    EXPECT_EQ(spinner.state, Spinner::State::Combat);
    Watch(75);

    // How long after the mark before each one comes: seconds, or kTravel for the trip at 4
    // units per second to the screen point named in `where`.
    constexpr double kTravel = -1;
    struct Step {
        const char* what;
        double after;
        host::Vec3 where;  // where the Spinner stands at the mark (for travel, the point reached)
    };
    const host::Vec3 upperRight = Viewport(0.8f, 0.8f);
    const host::Vec3 centre = Viewport(0.5f, 0.5f);
    const host::Vec3 anywhere{1e9f, 0, 0};
    std::vector<Step> steps;
    for (int cycle = 0; cycle < 2; ++cycle) {
        const std::vector<Step> one = {
            {"phase TopDown", 0, anywhere},
            {"fire patterns/Spinner_TopDown patterns/Spinner_TopDown", kTravel, upperRight},
            {"silent", 8, anywhere},
            {"phase FreeMovement", 2.5, anywhere},
            {"fire patterns/Spinner_FreeMovement patterns/Spinner_FreeMovement", 0, anywhere},
            {"silent", 7.5, anywhere},
            {"phase HoldCenter", 3.5, anywhere},
            {"fire patterns/Spinner_HoldCenter_Top patterns/Spinner_HoldCenter_Bot", kTravel, centre},
            {"silent", 7, centre},
        };
        steps.insert(steps.end(), one.begin(), one.end());
    }
    steps.push_back({"phase TopDown", 0, centre});

    ASSERT_GE(marks.size(), steps.size());
    constexpr double kFrameSlack = 2.5 / 60;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const Mark& m = marks[i];
        EXPECT_EQ(m.what, s.what) << "mark " << i;
        // The move that follows takes its first step in the same frame: at most a frame's travel.
        if (s.where.x != anywhere.x) {
            EXPECT_LT((m.position - s.where).Magnitude(), 0.02f) << "mark " << i << " " << m.what;
        }
        if (i == 0) continue;
        const Mark& before = marks[i - 1];
        const double expected = s.after == kTravel ? (s.where - before.position).Magnitude() / 4 : s.after;
        EXPECT_NEAR(m.at - before.at, expected, kFrameSlack) << "mark " << i << " " << m.what;
    }
}

TEST_F(SpinnerTest, TheSweepTurnsExactlyAtOneAndMinusOneWhateverTheScreenHeight) {
    for (float screenHeight : {10.0f, 5.0f, 16.0f}) {
        SCOPED_TRACE(screenHeight);
        camera.orthographicSize = screenHeight / 2;
        Spinner& spinner = MakeSpinner();
        while (Cannons() == "silent") Frames(1);  // on its way up
        const float x = spinner.entity().position().x;
        float low = 1e9f, high = -1e9f;
        bool reachedBand = false;
        while (Cannons() != "silent") {
            const float y = spinner.entity().position().y;
            reachedBand = reachedBand || (y <= 1 && y >= -1);
            if (reachedBand) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
            EXPECT_EQ(spinner.entity().position().x, x) << "on one vertical line";
            Frames(1);
        }
        EXPECT_EQ(high, 1);
        EXPECT_EQ(low, -1);
        spinner.entity().SetActive(false);
        marks.clear();
    }
}

TEST_F(SpinnerTest, TurnsAboutItselfAtTheCentreSoTheCannonsCircleAndSquaresUpForTheSweep) {
    Spinner& spinner = MakeSpinner();
    while (CurrentPhase(spinner) != "HoldCenter") Frames(1);
    while (Cannons() == "silent") Frames(1);
    host::Entity& top = spinner.cannons[Spinner::Top]->entity();
    EXPECT_GT(top.position().y, spinner.entity().position().y);
    RunFor(7.0 / 4);  // half a turn: two turns in 7 s
    EXPECT_NEAR(std::fabs(Signed(spinner.entity().rotation())), 180, 3);
    EXPECT_LT(top.position().y, spinner.entity().position().y) << "the upper cannon swung below the hub";
    EXPECT_EQ(spinner.entity().position(), Viewport(0.5f, 0.5f)) << "it holds the centre while it turns";

    while (CurrentPhase(spinner) != "TopDown") Frames(1);
    while (Cannons() == "silent") Frames(1);
    EXPECT_NEAR(Signed(spinner.entity().rotation()), 0, 0.01) << "upright when the sweep opens fire";
}

TEST_F(SpinnerTest, ReportsItsAchievementOnlyWhenDestroyed) {
    Spinner& spinner = MakeSpinner();
    spinner.entity().SetActive(false);
    EXPECT_EQ(Reported(Achievement::ACH_SPINNER_DEFEATED), 0) << "switched off with health left";
    spinner.entity().SetActive(true);
    Frames(1);
    Health& health = *spinner.entity().Get<Health>();
    health.TakeDamage(health.health + 1);
    Frames(1);
    EXPECT_FALSE(spinner.entity().activeSelf());
    EXPECT_EQ(Reported(Achievement::ACH_SPINNER_DEFEATED), 1);
    EXPECT_THAT(journal.Take(), testing::Contains("boss died"));
}

}  // namespace
}  // namespace spinner_test
