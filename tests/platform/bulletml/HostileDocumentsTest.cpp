// Documents that are wrong or hostile: each is reported in one log line naming the resource and
// the line, a document that cannot run leaves its emitter silent and ended, and nothing hangs.
#include "PatternFixture.hpp"

#include "platform/bulletml/BulletWorld.hpp"
#include "platform/bulletml/Compiler.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using testing_support::LogCapture;
using testing_support::PatternFixture;

namespace {

// Drives malformed, oversized and runaway documents through the fixture's manager and emitter,
// then compares fired counts, live bullets, the ended flag and the captured log lines. One table
// holds whole documents that must be refused and another holds bodies that must still run; each
// row becomes its own test. The single tests after them cover skipped elements, overflow, endless
// repeats, caps and nesting. LogCapture is created before the document is defined, so messages
// from compiling are counted along with those from stepping.
std::string Nested(int depth) {
    std::string s = "<action label=\"top\">";
    for (int i = 0; i < depth; ++i) s += "<action>";
    s += "<fire><bullet/></fire>";
    for (int i = 0; i < depth; ++i) s += "</action>";
    return s + "</action>";
}

// Joins copies of a piece longer than one character, such as "$rand+", which the repeating
// constructor of std::string cannot do. Zero or negative times gives an empty string.
std::string Repeated(const std::string& part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += part;
    return s;
}

struct Refused {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    std::string text;      // the whole document
    const char* where;     // expected in the one error line
};

class RefusedDocuments : public PatternFixture, public ::testing::WithParamInterface<Refused> {};

// Calls Define directly instead of Play, because Play would wrap the text in a valid root and the
// broken roots and the empty document could not be tested.
TEST_P(RefusedDocuments, AreReportedOnceAndLeaveTheEmitterSilentAndEnded) {
    LogCapture log;
    manager().Define("test/doc", GetParam().text);
    emitter->SetDocument("test/doc");
    emitter->Restart();
    // More than one step, so that a problem reported again on each step would raise the count
    // above one.
    Steps(5);
    const auto problems = log.Problems();
    // An assertion that ends the test, because the checks below index the first problem.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
    EXPECT_NE(problems[0].find(GetParam().where), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("cannot run"), std::string::npos) << problems[0];
    EXPECT_TRUE(emitter->Ended());
    EXPECT_EQ(emitter->Fired(), 0u);
    emitter->Restart();  // from the cache: not reported again
    // Asks the log again, since the list above is a copy taken before the second restart.
    EXPECT_EQ(log.Problems().size(), 1u);
}

std::string Doc(const std::string& body) { return "<bulletml>\n" + body + "\n</bulletml>\n"; }

// Rows that expect only the resource name or a phrase leave the line number open. The loop of
// references runs through both "a" and "b", so its row accepts any line. The big rows are built to
// pass a size or depth limit: 5000 nested actions, 100000 copies of a six-character term, and a
// comment of 5 MiB around which the rest of the document is harmless.
INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedDocuments,
    ::testing::Values(
        Refused{"NotXml", "this is not XML at all <<<\n", "test/doc line 1"},
        Refused{"BrokenXml", "<bulletml>\n<action label=\"top\">\n<fire>\n</bulletml>\n", "test/doc line 4"},
        Refused{"Empty", "", "test/doc"},
        Refused{"WrongRoot", "<?xml version=\"1.0\"?>\n<patterns><action label=\"top\"/></patterns>\n", "test/doc line 2"},
        Refused{"MissingLabel", Doc("<action label=\"top\">\n<actionRef label=\"nowhere\"/>\n</action>"), "test/doc line 3"},
        Refused{"MissingBulletLabel", Doc("<action label=\"top\"><fire>\n<bulletRef label=\"b\"/></fire></action>"), "line 3"},
        Refused{"SelfReference", Doc("<action label=\"top\">\n<actionRef label=\"top\"/>\n</action>"), "test/doc line 3"},
        Refused{"ReferencesInALoop",
                Doc("<action label=\"a\"><wait>1</wait><actionRef label=\"b\"/></action>\n"
                    "<action label=\"b\"><repeat><times>2</times><actionRef label=\"a\"/></repeat></action>\n"
                    "<action label=\"top\"><actionRef label=\"a\"/></action>"),
                "test/doc line"},
        Refused{"TimesNotANumber", Doc("<action label=\"top\"><repeat>\n<times>lots</times><action/></repeat></action>"), "line 3"},
        Refused{"WaitNotANumber", Doc("<action label=\"top\">\n<wait>1 +</wait></action>"), "line 3"},
        Refused{"UnknownVariable", Doc("<action label=\"top\">\n<wait>$speed</wait></action>"), "line 3"},
        Refused{"NoTopAction", Doc("<action label=\"main\"><fire><bullet/></fire></action>"), "test/doc"},
        Refused{"FireWithoutBullet", Doc("<action label=\"top\">\n<fire><speed>1</speed></fire></action>"), "line 3"},
        Refused{"DeepNesting", Doc(Nested(5000)), "nested deeper"},
        Refused{"DeepExpression", Doc("<action label=\"top\"><wait>" + std::string(2000, '(') + "1" + std::string(2000, ')') + "</wait></action>"),
                "line 2"},
        Refused{"LongExpression", Doc("<action label=\"top\"><wait>" + Repeated("$rand+", 100000) + "1</wait></action>"), "too long"},
        Refused{"LongNestedExpression", Doc("<action label=\"top\"><wait>" + Repeated("-(", 50000) + "1" + Repeated(")", 50000) + "</wait></action>"),
                "nested too deeply"},
        Refused{"VeryLargeFile", Doc("<action label=\"top\"><wait>1</wait></action>\n<!--" + std::string(5u << 20, 'x') + "-->"),
                "larger than"}),
    [](const auto& param) { return std::string(param.param.name); });

class Hostile : public PatternFixture {};

TEST_F(Hostile, AMissingDocumentIsReportedAndSilent) {
    LogCapture log;
    emitter->SetDocument("patterns/No_Such_Pattern");
    emitter->Restart();
    Steps(3);
    EXPECT_TRUE(emitter->Ended());
    // Guards the call to back() below, which is undefined on an empty list. The number of lines is
    // left open; only the last must name the path.
    ASSERT_FALSE(log.Problems().empty());
    EXPECT_NE(log.Problems().back().find("patterns/No_Such_Pattern"), std::string::npos);
}

TEST_F(Hostile, UnknownElementsAreSkippedWithAWarningAndTheRestPlays) {
    LogCapture log;
    Play("<action label=\"top\">\n<explode/>\n<fire><bullet/></fire></action>");
    Steps(2);
    EXPECT_EQ(manager().fired(), 1u);
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].find("test/doc line 4"), std::string::npos) << log.Problems()[0];
}

struct Counted {
    const char* name;
    std::string body;
    // Counts the bullets of the whole manager, so any fired by other bullets would be included.
    std::uint64_t fired;  // after 30 steps
};

class OddNumbers : public PatternFixture, public ::testing::WithParamInterface<Counted> {};

TEST_P(OddNumbers, AreMadeSafe) {
    LogCapture log;
    Play(GetParam().body);
    Steps(30);
    EXPECT_EQ(manager().fired(), GetParam().fired);
    // Some rows are accepted silently and others earn a warning, so zero and one both pass; a
    // warning repeated on each step or fire would not.
    EXPECT_LE(log.Problems().size(), 1u);
}

// The counts follow from 30 steps. A wait of 1 between fires gives one fire a step, so the huge
// repeat reaches 30. 5 / (1 - 1) counts as zero times and fires nothing, while 2.9 times runs
// twice. The long sum folds to 1 + 100000 = 100001 steps of waiting, so its fire lies far beyond
// the run and the count stays 0. The huge wait comes after the first fire, which leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Hostile, OddNumbers,
    ::testing::Values(
        Counted{"NegativeTimesRunsNothing", R"(<action label="top"><repeat><times>-3</times><action><fire><bullet/></fire></action></repeat></action>)", 0},
        Counted{"FractionalTimesRoundsDown", R"(<action label="top"><repeat><times>2.9</times><action><fire><bullet/></fire></action></repeat></action>)", 2},
        Counted{"TimesDividedByZeroRunsNothing", R"(<action label="top"><repeat><times>5 / (1 - 1)</times><action><fire><bullet/></fire></action></repeat></action>)", 0},
        Counted{"HugeTimesWithAWaitFiresOnceAStep", R"(<action label="top"><repeat><times>1e30</times><action><fire><bullet/></fire><wait>1</wait></action></repeat></action>)", 30},
        Counted{"HugeWaitJustWaits", R"(<action label="top"><fire><bullet/></fire><wait>1e30</wait><fire><bullet/></fire></action>)", 1},
        Counted{"NegativeWaitDoesNotWait", R"(<action label="top"><wait>-5</wait><fire><bullet/></fire></action>)", 1},
        Counted{"FractionalWaitRoundsDown", R"(<action label="top"><repeat><times>3</times><action><fire><bullet/></fire><wait>9.99</wait></action></repeat></action>)", 3},
        Counted{"HugeOrNegativeTermsChangeSafely",
                R"(<action label="top"><fire><bullet><action><changeSpeed><speed>5</speed><term>1e30</term></changeSpeed>
                   <changeDirection><direction>90</direction><term>-4</term></changeDirection></action></bullet></fire></action>)", 1},
        Counted{"RuntimeDivisionByZeroCountsAsZero", R"(<action label="top"><fire><speed>$rand / 0</speed><bullet/></fire></action>)", 1},
        Counted{"OverflowCountsAsZero", R"(<action label="top"><fire><speed>1e30 * 1e30</speed><bullet/></fire></action>)", 1},
        Counted{"ALongConstantSumFolds", "<action label=\"top\"><wait>1" + Repeated(" + 1", 100000) + "</wait><fire><bullet/></fire></action>", 0},
        Counted{"AMissingParamReadsZero", R"(<action label="top"><fire><speed>$3</speed><bullet/></fire></action>)", 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Hostile, NumbersBeyondTheFloatRangeGiveFiniteBullets) {
    LogCapture log;
    // Both literals are beyond the largest float, about 3.4e38. Each is read as zero and reported
    // separately, hence two lines from one fire.
    Play(R"(<action label="top"><fire><direction type="absolute">1e39</direction><speed>-1e39</speed><bullet/></fire></action>)");
    Steps(1);
    ASSERT_EQ(manager().alive(), 1u);
    EXPECT_EQ(At(0).direction, 0.0f);
    EXPECT_EQ(At(0).speed, 0.0f);
    ASSERT_EQ(log.Problems().size(), 2u) << "one line for each number";
    EXPECT_NE(log.Problems()[0].find("overflows"), std::string::npos) << log.Problems()[0];
}

TEST_F(Hostile, ABulletWhoseMotionOverflowsIsRemoved) {
    // Speed and push both grow past the float range: the velocity becomes inf - inf, a NaN
    // position that no box comparison catches.
    manager().SetRemovalArea({-100, -100}, {100, 100});
    // A sequence change adds its value again on each step: 3e38 still fits in a float, but twice
    // that, 6e38, does not.
    Play(R"(<action label="top"><fire><direction type="absolute">0</direction><bullet><action>
              <changeSpeed><speed type="sequence">3e38</speed><term>100</term></changeSpeed>
              <accel><vertical type="sequence">3e38</vertical><term>100</term></accel></action></bullet></fire></action>)");
    Steps(2);
    // Shows that the bullet was fired and lived for a while; without this, the final zero would
    // also hold if nothing had ever been fired.
    ASSERT_EQ(manager().alive(), 1u);
    Steps(5);
    EXPECT_EQ(manager().alive(), 0u);
}

TEST_F(Hostile, ADivisionByZeroWhileRunningNamesItsLine) {
    LogCapture log;
    Play("<action label=\"top\"><repeat><times>3</times><action>\n<fire><speed>$rand / 0</speed><bullet/></fire></action></repeat></action>");
    Steps(2);
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].find("test/doc line 4"), std::string::npos) << log.Problems()[0];
}

TEST_F(Hostile, WaitZeroInAnEndlessRepeatDoesNotHangTheStep) {
    LogCapture log;
    Play(R"(<action label="top"><repeat><times>1e30</times><action><wait>0</wait></action></repeat></action>
            <action label="top2"><repeat><times>3</times><action><fire><bullet/></fire><wait>1</wait></action></repeat></action>)");
    // The second action needs only three steps for its three fires, so ten leave room to see that
    // it was not held up. The emitter has not ended because the first action's repeat is still far
    // from done.
    Steps(10);
    EXPECT_EQ(manager().fired(), 3u) << "the other top action plays on";
    EXPECT_FALSE(emitter->Ended());
    ASSERT_EQ(log.Problems().size(), 1u) << "said once, not once per step";
    EXPECT_NE(log.Problems()[0].find("in one step"), std::string::npos);
}

TEST_F(Hostile, FiringWithoutBoundStopsAtTheCapAndSaysSoOnce) {
    LogCapture log;
    manager().SetMaxBullets(500);
    Play(R"(<action label="top"><repeat><times>1e9</times><action><fire><bullet/></fire></action></repeat></action>)");
    Steps(5);
    EXPECT_EQ(manager().alive(), 500u);
    // Counts only the lines about the cap, as a run this busy may log other problems too.
    int capLines = 0;
    for (const auto& line : log.Problems()) capLines += line.find("cap of live bullets") != std::string::npos;
    EXPECT_EQ(capLines, 1);
}

// Each bullet fires two more of its kind once, so the generations hold 1, 2, 4 and so on. The
// running totals are 1, 3, 7 up to 255 and then 511, which means the ninth generation is the one
// that meets the cap of 300.
TEST_F(Hostile, BulletsThatFireBulletsWithoutBoundStopAtTheCap) {
    manager().SetMaxBullets(300);
    Play(R"(<bullet label="b"><action><fire><bulletRef label="b"/></fire><fire><bulletRef label="b"/></fire></action></bullet>
            <action label="top"><fire><bulletRef label="b"/></fire></action>)");
    Steps(40);
    EXPECT_EQ(manager().alive(), 300u);
}

TEST_F(Hostile, BulletsThatFireCopiesOfThemselvesFireNoMoreInAStepThanTheWorkBudgetAllows) {
    LogCapture log;
    Play(R"(<bullet label="b"><action><fire><bulletRef label="b"/></fire><fire><bulletRef label="b"/></fire></action></bullet>
            <action label="top"><fire><bulletRef label="b"/></fire></action>)");
    // The largest number of fires seen in any single step, taken as the difference of the running
    // total before and after it.
    std::uint64_t most = 0;
    for (int i = 0; i < 30; ++i) {
        const std::uint64_t before = manager().fired();
        Steps(1);
        most = std::max(most, manager().fired() - before);
    }
    // The budget for one step divided by the cost of one fire is the most fires a step can pay
    // for, whatever the number of bullets waiting to fire.
    EXPECT_LE(most, host::bulletml::kWorkPerWorldStep / host::bulletml::kFireWork);
    EXPECT_GT(manager().alive(), 4000u) << "the rest fire in the steps after";
    int budgetLines = 0;
    for (const auto& line : log.Problems()) budgetLines += line.find("more work in one step") != std::string::npos;
    EXPECT_EQ(budgetLines, 1);
}

TEST_F(Hostile, CallsNestedTooDeeplyEndOnlyThatThread) {
    LogCapture log;
    // Builds a chain of 301 differently labelled actions, each calling the next. No label comes
    // round again, so this is not the loop that is refused at compile time, and the depth is met
    // only while running.
    std::string body;
    for (int i = 0; i < 300; ++i)
        body += "<action label=\"a" + std::to_string(i) + "\"><actionRef label=\"a" + std::to_string(i + 1) + "\"/></action>\n";
    body += "<action label=\"a300\"><fire><bullet/></fire></action>\n";
    body += "<action label=\"top\"><actionRef label=\"a0\"/></action>\n";
    body += "<action label=\"top2\"><wait>2</wait><fire><bullet/></fire></action>";
    Play(body);
    Steps(5);
    // The one fire is from top2, which waits two steps first. Had the chain reached a300, its fire
    // would make the count 2.
    EXPECT_EQ(manager().fired(), 1u);
    EXPECT_TRUE(emitter->Ended());
    EXPECT_EQ(log.Problems().size(), 1u);
}

}  // namespace

namespace {

// Three hundred bullets each repeat a wait of zero, which never gives up the step. A limit held by
// each bullet alone would multiply the work by 300; the single budget line shows that they draw on
// a common one.
TEST_F(Hostile, ManyBulletsSpinningWithoutWaitsShareOneBudgetPerStep) {
    LogCapture log;
    Play(R"(<action label="top"><repeat><times>300</times><action><fire><bullet><action>
              <repeat><times>1e30</times><action><wait>0</wait></action></repeat></action></bullet></fire></action></repeat></action>)");
    Steps(3);
    // Running out of budget ends no bullet: all stay alive to continue in later steps.
    EXPECT_EQ(manager().alive(), 300u);
    int budgetLines = 0;
    for (const auto& line : log.Problems()) budgetLines += line.find("more work in one step") != std::string::npos;
    EXPECT_EQ(budgetLines, 1);
}

}  // namespace
