/*
 * Checks how Generic::Next steps an enum value to its successor, first on a local enum and then on
 * the game's shared ones. The local enum gets its value list through an EnumValues specialization,
 * and the parameterized cases cast raw ints to it, so undeclared values can be tried as well. The
 * last test passes types that are not enums and compares the text of the exception.
 */
#include "core/GameTypes.hpp"
#include "core/Generic.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace phase_test {
// Declared out of numeric order, with gaps and a negative value.
enum class Phase : int { Late = 5, Early = -1, Middle = 2 };
struct NotAnEnum {};
}  // namespace phase_test

template<>
struct EnumValues<phase_test::Phase> {
    // Listed in declaration order, Late first, so the ascending order the cases expect (-1, 2, 5)
    // cannot come from this array's order.
    static constexpr std::array values{phase_test::Phase::Late, phase_test::Phase::Early, phase_test::Phase::Middle};
};

namespace {
using phase_test::Phase;

struct NextCase {
    int from;
    int expected;
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.from << " -> " << c.expected; }


class GenericNext : public testing::TestWithParam<NextCase> {};

TEST_P(GenericNext, PhaseInAscendingOrderWrapping) {
    EXPECT_EQ(Generic::Next(static_cast<Phase>(GetParam().from)), static_cast<Phase>(GetParam().expected));
}

// 3 lies between Middle and Late but is expected to give Early: an undeclared value restarts at
// the lowest one instead of moving up to the nearest.
INSTANTIATE_TEST_SUITE_P(Cases, GenericNext,
                         testing::Values(NextCase{-1, 2},   // Early -> Middle
                                         NextCase{2, 5},    // Middle -> Late
                                         NextCase{5, -1},   // last -> first
                                         NextCase{3, -1},   // undeclared -> first
                                         NextCase{-7, -1}),
                         [](const auto& c) {
                             // Test names may not hold a minus sign, so it is spelled out: -7
                             // becomes "from_minus7".
                             auto n = [](int v) { return (v < 0 ? "minus" : "") + std::to_string(v < 0 ? -v : v); };
                             return "from_" + n(c.param.from);
                         });

TEST(Generic, NextOverTheSharedEnums) {
    EXPECT_EQ(Generic::Next(LevelStates::initializing), LevelStates::start);
    EXPECT_EQ(Generic::Next(LevelStates::boss), LevelStates::end);
    EXPECT_EQ(Generic::Next(LevelStates::end), LevelStates::initializing);
    EXPECT_EQ(Generic::Next(ControlType::Relative), ControlType::Absolute);
    EXPECT_EQ(Generic::Next(DropType::Fireblast), DropType::Overdrive);
}

template<class T>
std::string NextError(T value) {
    // Only std::invalid_argument is turned into text; an exception of another type escapes and
    // fails the test.
    try {
        Generic::Next(value);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(Generic, NextOnANonEnumTypeIsAnArgumentError) {
    EXPECT_EQ(NextError(3), "Argumnent int is not an Enum");
    EXPECT_EQ(NextError(2.5f), "Argumnent float is not an Enum");
    EXPECT_EQ(NextError(phase_test::NotAnEnum{}), "Argumnent phase_test::NotAnEnum is not an Enum");
}

}  // namespace
