#pragma once
// The input of every tick of a replay, coded compactly: what the input back ends had fed by the
// end of the input phase (Input::State), the focus changes queued for the tick, and the screen
// size the tick ran at.
//
// Each tick is a flags byte and the fields it names: the pointer's position as the difference of
// its float bits from a straight-line guess made from the two ticks before (a finger moving at
// a steady pace, or resting, costs nothing), the buttons byte, the accelerometer, the steering
// and menu directions (float bits), the focus changes, the screen size. A run of ticks with no
// change from the guess is one byte and a count. Floats come back bit for bit.
#include "platform/input/Input.hpp"
#include "platform/render/RenderBackend.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ReplayTick {
    host::Input::State input;
    /// Focus changes queued for the tick, in order (true: gained).
    std::vector<bool> focus;
    host::ScreenSize screen;
};

/// Where a track starts: the input and the screen as the run's scene was built.
struct TrackStart {
    host::Input::State input;
    host::ScreenSize screen;
};

class InputTrackWriter {
public:
    explicit InputTrackWriter(const TrackStart& start);
    void Add(const ReplayTick& tick);
    /// The coded ticks so far (a pending run of quiet ticks included).
    std::string Bytes() const;
    std::int64_t ticks() const { return ticks_; }
    /// The coded size so far, without the pending run's few bytes.
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
    ReplayTick last_;
    std::uint32_t beforeLast_[2];  // the position's float bits two ticks back
    std::int64_t quiet_ = 0;       // ticks like the guess not yet written
    std::int64_t ticks_ = 0;
};

class InputTrackReader {
public:
    InputTrackReader(std::string_view bytes, const TrackStart& start);
    /// The next tick into `tick`; false at the end of the bytes or on an error (see error()).
    bool Next(ReplayTick& tick);
    /// Empty unless the bytes were malformed; then what was wrong.
    const std::string& error() const { return error_; }
    /// Byte position of the reader (of the error, after one).
    std::size_t offset() const { return pos_; }
    /// True once every byte was read without error and no run is left.
    bool done() const { return error_.empty() && pos_ >= bytes_.size() && quiet_ == 0; }

    /// The most focus changes one tick may carry.
    static constexpr std::size_t kMostFocusChanges = 64;
    /// The largest screen side a tick may name, in pixels.
    static constexpr std::uint64_t kLargestScreen = 1u << 15;

private:
    bool Fail(std::string message);
    bool Varint(std::uint64_t& value);
    bool Word(std::uint32_t& value);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    ReplayTick last_;
    std::uint32_t beforeLast_[2];
    std::int64_t quiet_ = 0;
    std::string error_;
};
