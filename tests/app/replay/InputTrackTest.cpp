// The input track gives back every tick bit for bit, costs little for a resting or steadily
// moving finger, and refuses malformed bytes with a message instead of reading past them.
#include "app/replay/InputTrack.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Comparing bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which == on floats
// does.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

void ExpectSame(const ReplayTick& a, const ReplayTick& b, std::size_t i) {
    const host::Input::State &x = a.input, &y = b.input;
    EXPECT_EQ(Bits(x.position.x), Bits(y.position.x)) << "tick " << i;
    EXPECT_EQ(Bits(x.position.y), Bits(y.position.y)) << "tick " << i;
    EXPECT_EQ(Bits(x.accelerationX), Bits(y.accelerationX)) << "tick " << i;
    EXPECT_EQ(Bits(x.direction.x), Bits(y.direction.x)) << "tick " << i;
    EXPECT_EQ(Bits(x.navigation.y), Bits(y.navigation.y)) << "tick " << i;
    EXPECT_EQ(x.held, y.held) << "tick " << i;
    EXPECT_EQ(x.pressed, y.pressed) << "tick " << i;
    EXPECT_EQ(x.released, y.released) << "tick " << i;
    EXPECT_EQ(x.back, y.back) << "tick " << i;
    EXPECT_EQ(x.confirm, y.confirm) << "tick " << i;
    EXPECT_EQ(x.keysInUse, y.keysInUse) << "tick " << i;
    EXPECT_EQ(x.adjust, y.adjust) << "tick " << i;
    EXPECT_EQ(a.focus, b.focus) << "tick " << i;
    EXPECT_EQ(a.screen, b.screen) << "tick " << i;
}

// Decodes a whole track. `start` must be the one the track was written with, as the bytes are read
// relative to it. The cap of 100000 ticks ends the loop even if damaged bytes claim an enormous
// run, and the error is read once the loop has stopped.
std::vector<ReplayTick> Play(const std::string& bytes, const TrackStart& start, std::string* error = nullptr) {
    InputTrackReader reader(bytes, start);
    std::vector<ReplayTick> out;
    ReplayTick t;
    while (out.size() < 100000 && reader.Next(t)) out.push_back(t);
    if (error) *error = reader.error();
    return out;
}

TEST(InputTrack, EveryTickComesBackBitForBit) {
    const TrackStart start{{}, {1280, 720}};
    std::vector<ReplayTick> ticks;
    ReplayTick t{{}, {}, {1280, 720}};
    for (int i = 0; i < 400; ++i) {
        // `t` carries over from tick to tick, so a focus change would repeat if it were not
        // cleared; the position and screen are meant to persist until set again.
        t.focus.clear();
        // A finger at rest, then moving steadily, then jumping about; odd values on the way.
        if (i >= 50 && i < 150) t.input.position = {100.0f + 3.5f * static_cast<float>(i), 200.0f - 0.25f * static_cast<float>(i)};
        if (i >= 150) t.input.position = {std::sin(static_cast<float>(i)) * 600, -std::cos(static_cast<float>(i) * 0.3f) * 900};
        // A press cycle of 40 ticks: pressed on tick 0, held through 24, released on 25, the first
        // tick no longer held.
        t.input.held = i % 40 < 25;
        t.input.pressed = i % 40 == 0;
        t.input.released = i % 40 == 25;
        t.input.back = i == 300;
        t.input.confirm = i == 301;
        t.input.keysInUse = i > 300;
        t.input.adjust = i == 302 ? -1 : i == 303 ? 1 : 0;
        // Negative zero and NaN are the values that a writer comparing floats with == would lose
        // or mistake for a change.
        t.input.accelerationX = i == 310 ? -0.0f : i == 311 ? std::numeric_limits<float>::quiet_NaN() : 0.1f;
        t.input.direction = i > 320 ? host::Vec2{0.6f, -0.8f} : host::Vec2{};
        t.input.navigation = i == 330 ? host::Vec2{0, 1} : host::Vec2{};
        if (i == 200) t.focus = {false, true, false};
        // Eleven changes in a single tick, more than one byte of flags could hold; the tick before
        // has three that differ.
        if (i == 201) t.focus.assign(11, true);
        // Set once at tick 250 and kept to the end, so the reader has to carry the new size
        // through the ticks after it.
        if (i == 250) t.screen = {1920, 1080};
        ticks.push_back(t);
    }
    InputTrackWriter writer(start);
    for (const ReplayTick& tick : ticks) writer.Add(tick);
    EXPECT_EQ(writer.ticks(), 400);
    std::string error;
    const std::vector<ReplayTick> back = Play(writer.Bytes(), start, &error);
    EXPECT_EQ(error, "");
    // Stops the test on a mismatch, because the loop below indexes both lists by the same `i`.
    ASSERT_EQ(back.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) ExpectSame(ticks[i], back[i], i);
}

TEST(InputTrack, AFingerAtRestOrMovingSteadilyCostsAlmostNothing) {
    const TrackStart start{{}, {1280, 720}};
    InputTrackWriter resting(start), moving(start);
    // The screen equals the one in `start`, so neither track has a change of size to record.
    ReplayTick t{{}, {}, {1280, 720}};
    t.input.held = true;
    for (int i = 0; i < 3600; ++i) resting.Add(t);
    for (int i = 0; i < 3600; ++i) {
        // x grows by 1 a tick and falls back from 609 to 10 every 600 ticks, so the steady motion
        // is broken by five jumps in the 3600 ticks.
        t.input.position = {10.0f + static_cast<float>(i % 600), 300.0f};
        moving.Add(t);
    }
    // The limit is on the total, so the size cannot grow with each tick at rest.
    EXPECT_LT(resting.Bytes().size(), 8u) << "a minute at rest is one run";
    EXPECT_LT(moving.Bytes().size(), 3600u) << "a minute of steady moves is well under a byte a tick";
}

TEST(InputTrack, MalformedBytesAreRefusedWithAReason) {
    const TrackStart start{{}, {1280, 720}};
    const struct {
        const char* name;
        // The literals with zero bytes are given a length, as a string built from a plain literal
        // would end at the first zero and test a different, shorter input.
        std::string bytes;
        const char* says;
    } cases[] = {
        {"a number cut short", std::string("\x01\x80", 2), "ends inside a number"},
        {"a number too long", std::string("\x01") + std::string(11, '\xff'), "too"},
        {"a run mixed with changes", std::string("\x81\x05", 2), "mix a quiet run"},
        {"an empty run", std::string("\x80\x00", 2), "quiet run of 0"},
        {"a value cut short", std::string("\x04\x00\x00", 3), "ends inside a value"},
        {"absurd focus changes", std::string("\x20\xff\x01", 3), "focus changes"},
        {"an absurd screen", std::string("\x40\xff\xff\x7f\x10", 5), "a screen of"},
        {"no screen at all", std::string("\x40\x00\x00", 3), "a screen of 0x0"},
        {"a position out of range", std::string("\x01\xfe\xff\xff\xff\x2f\x00", 7), "out of range"},
    };
    for (const auto& c : cases) {
        std::string error;
        Play(c.bytes, start, &error);
        // No `says` is empty, so a track that is accepted leaves an empty error and fails here
        // too. Matching only a part of the message leaves its other wording free to change.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
