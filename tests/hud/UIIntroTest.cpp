/*
 * Follows the mission title from the level's start state to its waves state: random characters
 * typed on, decoded from the left into the real text, held, removed, and then the run let go. The
 * fixture notes the clock time of each waves announcement, and the tests compare it with a length
 * worked out from the title: 0.03 s for each letter and for each of 30 decode steps, 0.5 s of hold
 * and 1 s after the removal. The cinematic bars are followed through the triggers left set on
 * their animator.
 */
#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/LevelManager.hpp"
#include "core/PrefsManager.hpp"
#include "hud/UIIntro.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class UIIntroTest : public testing_support::InterfaceFixture {
protected:
    // The hub holds on to this fixture, so the destructor has to unsubscribe it; the engine in the
    // base class is still alive at that point.
    UIIntroTest() { engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&UIIntroTest::OnState>(this); }
    ~UIIntroTest() override { engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&UIIntroTest::OnState>(this); }

    void OnState(LevelStates s) {
        if (s == LevelStates::waves) wavesAt.push_back(engine.clock().time);
    }

    /// The level manager, a canvas with the title and the bars' panel, and the intro, built as a
    /// scene is (fields set before the hooks run); the run exists after the first frame.
    void Build() {
        scene().BeginBuilding();
        manager = &scene().CreateEntity("LevelManager").Add<LevelManager>();
        host::Entity& canvas = scene().CreateEntity("Canvas");
        canvas.Add<host::Canvas>();
        host::Entity& title = scene().CreateEntity("Text_IntroText", &canvas);
        text = &title.Add<host::Text>();
        host::Entity& panel = scene().CreateEntity("Panel_CinematicEffect", &canvas);
        using C = host::AnimatorController;
        auto controller = std::make_shared<C>();
        controller->name = "bars";
        controller->parameters = {{"ShowLines", C::ParameterType::Trigger}, {"RemoveLines", C::ParameterType::Trigger}};
        controller->states = {{.name = "Idle", .loop = true}};  // no transition uses the triggers up
        bars = &panel.Add<host::Animator>(controller);
        intro = &scene().CreateEntity("UI_Intro", &canvas).Add<UIIntro>();
        intro->panel_CinematicEffect = panel.ref();
        intro->text_IntroText = title.ref();
        scene().FinishBuilding();
        Frames(1);
    }
    // Usable only after Build(), whose closing frame creates the run.
    Level& level() { return *manager->level(); }

    LevelManager* manager = nullptr;
    UIIntro* intro = nullptr;
    host::Text* text = nullptr;
    host::Animator* bars = nullptr;
    std::vector<double> wavesAt;
};

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10.
// "Миссия.1.Старт" has 25 bytes but counts as 14.
std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// A case without a `line` begins through the level. A line that is present but empty, as in the
// last case, is still passed in directly, so the test asks whether it is there and not whether it
// has text.
struct IntroCase {
    const char* name;
    const char* language;
    float difficulty;
    float frame;
    std::optional<std::string> line;  // started directly instead of through `start`
    std::string title;
};
// 0.099999987 lies just under 0.1 and must still give mission 10: cutting 9.9999987 to a whole
// number would give 9. The case at 1/30 s has frames longer than the 0.03 s step, so some frames
// must take two steps to keep time.
const IntroCase kIntroCases[] = {
    {"FirstMission", "English", 0.01f, 1.0f / 60, {}, "Mission.1.Start"},
    {"TenthMission", "English", 0.099999987f, 1.0f / 60, {}, "Mission.10.Start"},
    {"FramesLongerThanAStep", "English", 0.01f, 1.0f / 30, {}, "Mission.1.Start"},
    {"CountedInLettersNotBytes", "Russian", 0.01f, 1.0f / 60, {}, "Миссия.1.Старт"},
    {"NoTypeOnStillThirtyDecodeSteps", "English", 0.01f, 1.0f / 60, std::string(), ""},
};

class UIIntroCases : public UIIntroTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(UIIntroCases, TheRunEntersWavesWhenTheTitleHasBeenTypedDecodedAndRemoved) {
    const IntroCase& c = GetParam();
    // Language, string table and difficulty are settled before the scene is built, since the title
    // depends on them.
    host::Device::SetLanguageOverride(c.language);
    Localisation::Unload();
    engine.Service<PrefsManager>().SetDifficulty(c.difficulty);
    engine.LoadScene("Test");
    Build();

    const double start = engine.clock().time;
    if (c.line)
        intro->StartRoutine(intro->DelayedText(*c.line));
    else
        level().SetState(LevelStates::start);
    EXPECT_EQ(text->text, "");  // the first step shows nothing
    // For the 15 letters of "Mission.1.Start" this is 0.03 x 45 + 1.5 = 2.85 s; for the empty
    // line, 0.03 x 30 + 1.5 = 2.4 s.
    const double length = 0.03 * static_cast<double>(Characters(c.title) + 30) + 0.5 + 1.0;
    std::string settled;
    // Gives up a second after the expected end, so an intro that does not finish fails the count
    // below instead of looping on.
    while (engine.clock().time < start + length + 1 && wavesAt.empty()) {
        Frames(1, c.frame);
        // Read only while the title is active, so `settled` keeps the last text shown before the
        // removal.
        if (text->entity().activeSelf()) settled = text->text;
    }
    EXPECT_EQ(settled, c.title);
    ASSERT_EQ(wavesAt.size(), 1u);
    // The small margin takes up rounding in the summed frame times. Above, a single frame of delay
    // is allowed for the whole intro, not one for each step.
    EXPECT_GE(wavesAt[0] - start, length - 1e-6);
    EXPECT_LT(wavesAt[0] - start, length + c.frame);
    EXPECT_EQ(level().state, LevelStates::waves);
    Frames(120, c.frame);
    EXPECT_EQ(wavesAt.size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Titles, UIIntroCases, testing::ValuesIn(kIntroCases),
                         [](const testing::TestParamInfo<IntroCase>& p) { return std::string(p.param.name); });

TEST_F(UIIntroTest, ALongTitleIsStillScrambledFromPosition29AtTheLastDecodeStep) {
    Build();
    // 40 characters; the last 11 are digits, which the scramble alphabet lacks.
    const std::string line = "Mission.1.Start:abcdefghijklm01234567890";
    ASSERT_EQ(line.size(), 40u);
    // The 16 characters up to the colon and 13 letters fill positions 0 to 28, so from 29 on the
    // real text is all digits. A character found in the alphabet there cannot be the real one.
    auto scrambled = [](char ch) { return UIIntro::ScrambleAlphabet.find(ch) != std::string_view::npos; };

    intro->StartRoutine(intro->DelayedText(line));
    // The first step is taken inside StartRoutine, so the empty text is recorded before a frame
    // runs. Later texts are added only when they change, which gives one entry a step.
    std::vector<std::string> shown{text->text};
    while (wavesAt.empty()) {
        Frames(1, 0.01f);  // three frames a step: every step is seen
        if (text->entity().activeSelf() && text->text != shown.back()) shown.push_back(text->text);
    }
    // Lengths 0 to 39 typed on, 30 decode steps, and the settled line: 71 texts, the last at index
    // 70.
    ASSERT_EQ(shown.size(), 40u + 30u + 1u);
    for (std::size_t i = 0; i < 40; ++i) {  // type-on: i random characters
        ASSERT_EQ(shown[i].size(), i);
        for (char ch : shown[i]) EXPECT_TRUE(scrambled(ch)) << shown[i];
    }
    for (std::size_t i = 0; i < 30; ++i) {  // decode: the real characters before position i
        const std::string& s = shown[40 + i];
        ASSERT_EQ(s.size(), 40u);
        EXPECT_EQ(s.substr(0, i), line.substr(0, i));
        for (std::size_t p = i; p < 40; ++p) EXPECT_TRUE(scrambled(s[p])) << "step " << i << ": " << s;
    }
    EXPECT_EQ(shown[69].substr(0, 29), line.substr(0, 29));
    EXPECT_EQ(shown[70], line);
}

TEST_F(UIIntroTest, TheBarsGoWithTheTitleAndComeBackAfterAFinish) {
    Build();
    level().SetState(LevelStates::start);
    const double start = engine.clock().time;
    // 0.03 x 45 + 0.5 = 1.85 s. The checks stand at about 1.80 s and 1.87 s, on either side of the
    // removal.
    const double removed = 0.03 * (15 + 30) + 0.5;
    RunFor(removed - 0.05);
    EXPECT_TRUE(text->entity().activeSelf());
    EXPECT_FALSE(bars->GetBool("RemoveLines"));
    // Measured from the start again, so that whole frames run in the first stretch do not shift
    // the second check.
    RunFor(start + removed + 0.02 - engine.clock().time);
    EXPECT_FALSE(text->entity().activeSelf());
    EXPECT_TRUE(bars->GetBool("RemoveLines"));
    RunFor(1.1);
    ASSERT_EQ(wavesAt.size(), 1u);
    EXPECT_TRUE(intro->isActiveAndEnabled());  // the intro's own entity stays

    for (bool outcome : {false, true}) {
        // Nothing in the animator uses the trigger up, so one set earlier would still be set. The
        // bars are due 1.5 s after a finish, between the checks at 1.45 s and 1.55 s.
        bars->ResetTrigger("ShowLines");
        engine.Service<LevelEvents>().FinishLevel(outcome);
        RunFor(1.45);
        EXPECT_FALSE(bars->GetBool("ShowLines")) << outcome;
        RunFor(0.1);
        EXPECT_TRUE(bars->GetBool("ShowLines")) << outcome;
    }
}

TEST_F(UIIntroTest, ThePausedIntroWaitsAndOnlyStartBeginsIt) {
    Build();
    // These states go straight to the intro, so the level itself does not move on.
    for (LevelStates s : {LevelStates::initializing, LevelStates::waves, LevelStates::boss, LevelStates::end})
        intro->CheckLevelState(s);
    // Longer than the whole 2.85 s intro, so a title begun by mistake would have left its text.
    RunFor(4);
    EXPECT_EQ(text->text, "");
    wavesAt.clear();

    level().SetState(LevelStates::start);
    RunFor(1);
    const std::string during = text->text;
    engine.clock().timeScale = 0;
    // Frames go by but game time does not, so even the random characters must stay as they were.
    Frames(600);
    EXPECT_EQ(text->text, during);
    EXPECT_TRUE(wavesAt.empty());
    engine.clock().timeScale = 1;
    // One second of the 2.85 s is used up before the pause. This runs to 2.80 s, just short of the
    // end, and the next 0.1 s crosses it.
    RunFor(0.03 * 45 + 1.5 - 1 - 0.05);
    EXPECT_TRUE(wavesAt.empty());
    RunFor(0.1);
    EXPECT_EQ(wavesAt.size(), 1u);
}

}  // namespace
