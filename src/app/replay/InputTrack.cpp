/*
 * Turns ticks into bytes and back. Writer and reader each remember the last tick and the position
 * bits of the one before it, and both make the same Guess from them, so only what differs from it
 * has to be stored. Each tick is therefore decoded from those before it: a reader needs the
 * TrackStart the writer had, and has to go through the ticks from the first one. The reader checks
 * every length and range as it goes, and its first error ends the reading for good.
 */
#include "app/replay/InputTrack.hpp"

#include "platform/compat/Cxx20.hpp"

namespace {

// The bits also fix the order of a tick's fields in the bytes: lowest bit first, in both Add and
// Next.
enum Flag : std::uint8_t {
    kPosition = 1 << 0,
    kButtons = 1 << 1,
    kAcceleration = 1 << 2,
    kDirection = 1 << 3,
    kNavigation = 1 << 4,
    kFocus = 1 << 5,
    kScreen = 1 << 6,
    kQuietRun = 1 << 7,  // alone: a count of ticks like the guess follows
};

std::uint32_t Bits(float f) { return host::cxx::bit_cast<std::uint32_t>(f); }
float FromBits(std::uint32_t b) { return host::cxx::bit_cast<float>(b); }

// Of adjust only the sign is kept, in two bits: -3 sets both 64 and 128, and SetButtons makes it
// -1.
std::uint8_t Buttons(const host::Input::State& s) {
    return static_cast<std::uint8_t>(s.held | s.pressed << 1 | s.released << 2 | s.back << 3 | s.confirm << 4 |
                                     s.keysInUse << 5 | (s.adjust != 0) << 6 | (s.adjust < 0) << 7);
}
void SetButtons(host::Input::State& s, std::uint8_t b) {
    s.held = b & 1;
    s.pressed = b & 2;
    s.released = b & 4;
    s.back = b & 8;
    s.confirm = b & 16;
    s.keysInUse = b & 32;
    s.adjust = (b & 64) ? ((b & 128) ? -1 : 1) : 0;
}

bool SameBits(host::Vec2 a, host::Vec2 b) { return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y); }

// The straight-line guess of a position's float bits from the two before it.
std::int64_t Guess(std::uint32_t beforeLast, std::uint32_t last) {
    // With bits 100 and then 110 the guess is 120. It is made in signed 64 bits, since it can fall
    // below 0 or pass 32 bits.
    return 2 * static_cast<std::int64_t>(last) - static_cast<std::int64_t>(beforeLast);
}

// Seven bits a byte, low first, the top bit telling that more follow: 300 becomes AC 02.
void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
// Folds the sign into the lowest bit so that small moves either way stay short: 0, -1, 1, -2
// become 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
std::int64_t UnZigZag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }
void PutWord(std::string& out, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((w >> (8 * i)) & 0xffu));
}

}  // namespace

InputTrackWriter::InputTrackWriter(const TrackStart& start) {
    last_.input = start.input;
    last_.screen = start.screen;
    // Both remembered positions are the start, so the first guess is a pointer that has not moved.
    beforeLast_[0] = Bits(start.input.position.x);
    beforeLast_[1] = Bits(start.input.position.y);
}

void InputTrackWriter::Add(const ReplayTick& tick) {
    const host::Input::State& s = tick.input;
    const host::Input::State& was = last_.input;
    const std::uint32_t pos[2] = {Bits(s.position.x), Bits(s.position.y)};
    const std::uint32_t lastPos[2] = {Bits(was.position.x), Bits(was.position.y)};
    std::int64_t residual[2];
    std::uint8_t flags = 0;
    for (int i = 0; i < 2; ++i) {
        residual[i] = static_cast<std::int64_t>(pos[i]) - Guess(beforeLast_[i], lastPos[i]);
        if (residual[i] != 0) flags |= kPosition;
    }
    if (Buttons(s) != Buttons(was)) flags |= kButtons;
    if (Bits(s.accelerationX) != Bits(was.accelerationX)) flags |= kAcceleration;
    if (!SameBits(s.direction, was.direction)) flags |= kDirection;
    if (!SameBits(s.navigation, was.navigation)) flags |= kNavigation;
    // Focus changes are events and not a state, so they are never compared with the last tick's.
    if (!tick.focus.empty()) flags |= kFocus;
    if (!(tick.screen == last_.screen)) flags |= kScreen;

    ++ticks_;
    // The history moves on for quiet ticks too, as the reader's does. It must come after the
    // comparisons above, because `was` refers to last_.input.
    beforeLast_[0] = lastPos[0];
    beforeLast_[1] = lastPos[1];
    last_ = tick;
    last_.focus.clear();
    if (flags == 0) {
        ++quiet_;
        return;
    }
    // The waiting run came before this tick, so it has to be written before this tick's flags.
    if (quiet_ > 0) {
        bytes_.push_back(static_cast<char>(kQuietRun));
        PutVarint(bytes_, static_cast<std::uint64_t>(quiet_));
        quiet_ = 0;
    }
    bytes_.push_back(static_cast<char>(flags));
    // One flag covers both axes, so an axis that met its guess still writes a zero, one byte long.
    if (flags & kPosition)
        for (std::int64_t r : residual) PutVarint(bytes_, ZigZag(r));
    if (flags & kButtons) bytes_.push_back(static_cast<char>(Buttons(s)));
    if (flags & kAcceleration) PutWord(bytes_, Bits(s.accelerationX));
    if (flags & kDirection) {
        PutWord(bytes_, Bits(s.direction.x));
        PutWord(bytes_, Bits(s.direction.y));
    }
    if (flags & kNavigation) {
        PutWord(bytes_, Bits(s.navigation.x));
        PutWord(bytes_, Bits(s.navigation.y));
    }
    if (flags & kFocus) {
        PutVarint(bytes_, tick.focus.size());
        std::uint8_t bits = 0;
        for (std::size_t i = 0; i < tick.focus.size(); ++i) {
            if (tick.focus[i]) bits |= static_cast<std::uint8_t>(1u << (i % 8));
            // A byte goes out when it is full or the list ends: 10 changes take two bytes, the
            // second holding two bits.
            if (i % 8 == 7 || i + 1 == tick.focus.size()) {
                bytes_.push_back(static_cast<char>(bits));
                bits = 0;
            }
        }
    }
    if (flags & kScreen) {
        PutVarint(bytes_, static_cast<std::uint64_t>(tick.screen.width));
        PutVarint(bytes_, static_cast<std::uint64_t>(tick.screen.height));
    }
}

std::string InputTrackWriter::Bytes() const {
    // Works on a copy and leaves the run pending, so that Add can still lengthen it afterwards.
    std::string out = bytes_;
    if (quiet_ > 0) {
        out.push_back(static_cast<char>(kQuietRun));
        PutVarint(out, static_cast<std::uint64_t>(quiet_));
    }
    return out;
}

InputTrackReader::InputTrackReader(std::string_view bytes, const TrackStart& start) : bytes_(bytes) {
    last_.input = start.input;
    last_.screen = start.screen;
    beforeLast_[0] = Bits(start.input.position.x);
    beforeLast_[1] = Bits(start.input.position.y);
}

bool InputTrackReader::Fail(std::string message) {
    // The first message wins. The answer is false so that callers can return it directly.
    if (error_.empty()) error_ = std::move(message);
    return false;
}

bool InputTrackReader::Varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (pos_ >= bytes_.size()) return Fail("the input track ends inside a number");
        const auto b = static_cast<std::uint8_t>(bytes_[pos_++]);
        // The tenth byte has room for bit 63 alone; anything above 1 would not fit 64 bits.
        if (shift == 63 && b > 1) return Fail("a number of the input track is too large");
        value |= std::uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return true;
    }
    return Fail("a number of the input track is too long");
}

bool InputTrackReader::Word(std::uint32_t& value) {
    // pos_ never passes the end, so the subtraction cannot wrap.
    if (bytes_.size() - pos_ < 4) return Fail("the input track ends inside a value");
    value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return true;
}

bool InputTrackReader::Next(ReplayTick& tick) {
    if (!error_.empty()) return false;
    std::uint8_t flags = 0;
    if (quiet_ > 0) {
        --quiet_;
    } else {
        if (pos_ >= bytes_.size()) return false;
        flags = static_cast<std::uint8_t>(bytes_[pos_++]);
        if (flags & kQuietRun) {
            if (flags != kQuietRun) return Fail("a tick's flags mix a quiet run with changes");
            std::uint64_t count = 0;
            if (!Varint(count)) return false;
            // Each tick of a run must be asked for: a count as large as the file allows is only
            // a long loop, never memory.
            if (count == 0 || count > (std::uint64_t(1) << 40)) return Fail("a quiet run of " + std::to_string(count) + " ticks");
            // This call already delivers the first tick of the run: a count of 3 leaves 2 for the
            // next calls.
            quiet_ = static_cast<std::int64_t>(count) - 1;
            flags = 0;
        }
    }
    host::Input::State s = last_.input;
    const std::uint32_t lastPos[2] = {Bits(s.position.x), Bits(s.position.y)};
    std::uint32_t pos[2];
    for (int i = 0; i < 2; ++i) {
        // Stays zero on a quiet tick, which puts the pointer on the guess; in a quiet run it may
        // thus still be moving steadily.
        std::int64_t residual = 0;
        if (flags & kPosition) {
            std::uint64_t z = 0;
            if (!Varint(z)) return false;
            residual = UnZigZag(z);
        }
        const std::int64_t guess = Guess(beforeLast_[i], lastPos[i]);
        // Both within 2^34 in size, so the sum cannot overflow; only a 32-bit result is a float.
        if (residual > (std::int64_t(1) << 34) || residual < -(std::int64_t(1) << 34))
            return Fail("a pointer move of the input track is out of range");
        const std::int64_t value = guess + residual;
        if (value < 0 || value > 0xffffffffLL) return Fail("a pointer position of the input track is out of range");
        pos[i] = static_cast<std::uint32_t>(value);
    }
    s.position = {FromBits(pos[0]), FromBits(pos[1])};
    if (flags & kButtons) {
        if (pos_ >= bytes_.size()) return Fail("the input track ends inside a tick");
        SetButtons(s, static_cast<std::uint8_t>(bytes_[pos_++]));
    }
    std::uint32_t w[2];
    if (flags & kAcceleration) {
        if (!Word(w[0])) return false;
        s.accelerationX = FromBits(w[0]);
    }
    if (flags & kDirection) {
        if (!Word(w[0]) || !Word(w[1])) return false;
        s.direction = {FromBits(w[0]), FromBits(w[1])};
    }
    if (flags & kNavigation) {
        if (!Word(w[0]) || !Word(w[1])) return false;
        s.navigation = {FromBits(w[0]), FromBits(w[1])};
    }
    tick.focus.clear();
    if (flags & kFocus) {
        std::uint64_t count = 0;
        if (!Varint(count)) return false;
        // Checked before the count is rounded up to bytes and looped over. Zero is refused because
        // the writer sets the flag only for a list that holds something.
        if (count == 0 || count > kMostFocusChanges) return Fail(std::to_string(count) + " focus changes in one tick");
        const std::size_t bytes = (count + 7) / 8;
        if (bytes_.size() - pos_ < bytes) return Fail("the input track ends inside a tick");
        for (std::size_t i = 0; i < count; ++i)
            tick.focus.push_back((static_cast<std::uint8_t>(bytes_[pos_ + i / 8]) >> (i % 8)) & 1);
        pos_ += bytes;
    }
    host::ScreenSize screen = last_.screen;
    if (flags & kScreen) {
        std::uint64_t width = 0, height = 0;
        if (!Varint(width) || !Varint(height)) return false;
        // Bounded while still 64 bits wide, so that the casts to int below lose nothing.
        if (width == 0 || height == 0 || width > kLargestScreen || height > kLargestScreen)
            return Fail("a screen of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
        screen = {static_cast<int>(width), static_cast<int>(height)};
    }
    // The input, the screen and the reader's history change only here, once every field was read;
    // tick.focus may already have changed when a read fails.
    tick.input = s;
    tick.screen = screen;
    beforeLast_[0] = lastPos[0];
    beforeLast_[1] = lastPos[1];
    last_.input = s;
    last_.screen = screen;
    return true;
}
