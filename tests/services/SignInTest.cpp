/*
 * Tests a sign-in from request to outcome: the warning logged, the name shown and the logged-in
 * state. The parameterised cases use in-memory services or none and see the result right after the
 * call; the last test holds the answers back and delivers them by hand, once a routine has ended
 * or its component is destroyed.
 */
#include "platform/services/GameServices.hpp"
#include "platform/ui/Text.hpp"
#include "services/SignIn.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using host::LogLevel;

// Game services that answer a sign-in only when told to, as an online service does.
class LateServices final : public host::GameServices {
public:
    // Keeps the callback instead of calling it, so the test picks when and in which order the
    // answers arrive.
    void Authenticate(std::function<void(bool)> done) override { pending.push_back(std::move(done)); }
    bool IsAuthenticated() const override { return false; }
    std::string UserName() const override { return "Late"; }
    void ReportProgress(std::string_view, double, std::function<void(bool)>) override {}
    bool IsUnlocked(std::string_view) const override { return false; }
    std::vector<std::function<void(bool)>> pending;
};

class SignInTest : public testing_support::GameFixture {
protected:
    SignIn& Make() {
        host::Entity& e = scene().CreateEntity("SignIn");
        name = &e.Add<host::Text>();
        // A placeholder, so that a label left untouched by a failed sign-in can be told from a
        // written name.
        name->text = "-";
        auto& signIn = e.Add<SignIn>();
        signIn.text = name;
        return signIn;
    }
    host::Text* name = nullptr;
};

struct SignInCase {
    const char* name;
    bool bound;
    bool succeeds;
    // Expected at warning level in every case, success included.
    const char* warning;
    const char* shown;
};
const SignInCase kSignInCases[] = {
    {"Success", true, true, "Login successful!", "Player"},
    {"Failure", true, false, "Failed to sign in with Google Play Games.", "-"},
    {"NoServices", false, false, "Failed to sign in with Google Play Games.", "-"},
};

class SignInOutcomes : public SignInTest, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInOutcomes, TheOutcomeIsLoggedAndASignedInPlayerSeesTheirName) {
    const SignInCase& c = GetParam();
    host::MemoryGameServices local("Player", c.succeeds);
    // Without services the attempt must end just as a refused one does: same warning, label still
    // "-".
    engine.Service<Achievements>().Bind(c.bound ? &local : nullptr);
    testing_support::LogCapture log;
    SignIn& signIn = Make();
    ASSERT_TRUE(signIn.CallOperation("LogIn"));
    EXPECT_EQ(log.Count(LogLevel::Warning, {c.warning}), 1);
    // Together with the count above, this rules out any further problem beside the expected
    // warning.
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_EQ(name->text, c.shown);
    EXPECT_EQ(signIn.loggedIn(), c.succeeds);
    EXPECT_EQ(scene().routines().Count(), 1u);  // waits for the next frame, then ends
    Frames(1);
    EXPECT_EQ(scene().routines().Count(), 0u);
    engine.Service<Achievements>().Bind(nullptr);  // `local` goes with this test
}
INSTANTIATE_TEST_SUITE_P(Outcomes, SignInOutcomes, testing::ValuesIn(kSignInCases),
                         [](const testing::TestParamInfo<SignInCase>& p) { return std::string(p.param.name); });

TEST_F(SignInTest, AnAnswerAfterTheComponentIsGoneIsDropped) {
    LateServices late;
    engine.Service<Achievements>().Bind(&late);
    SignIn& early = Make();
    early.StartRoutine(early.LogIn());
    Frames(1);  // the routine is over before the answer
    SignIn& gone = Make();
    gone.StartRoutine(gone.LogIn());
    scene().Destroy(gone.entity());
    Frames(1);
    // Both requests reached the services, the destroyed component's included: index 0 is the
    // answer for `early`, 1 the one for `gone`.
    ASSERT_EQ(late.pending.size(), 2u);
    testing_support::LogCapture log;
    late.pending[1](true);  // nothing is left to receive it
    EXPECT_TRUE(log.Lines().empty());
    // The routine has ended but its component still exists, so the late answer must still log it
    // in.
    late.pending[0](true);
    EXPECT_TRUE(early.loggedIn());
    EXPECT_EQ(log.Count(LogLevel::Warning, {"Login successful!"}), 1);
}

}  // namespace
