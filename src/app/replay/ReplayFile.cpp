/*
 * Writes a Replay as a RecordFile of one-letter records and reads it back. Decode first lets
 * RecordFile take the bytes apart, then sorts the records by tag, then checks and copies them one
 * by one, the start before the input track that is coded against it and the tick count before the
 * hashes and the fatal tick that are measured by it. All checks report through one Fields object,
 * which keeps the first error with its position. Whether a well-formed replay fits this game is a
 * separate question, answered by Refusal.
 */
#include "app/replay/ReplayFile.hpp"

#include "platform/compat/Cxx20.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/RecordFile.hpp"
#include "platform/random/Random.hpp"
#include "services/Achievements.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Zeros pad the text to the fixed length that Fields::Hex insists on: 255 in 8 digits is 000000ff.
// The buffer holds the 16 digits of a full word and the closing zero.
std::string Hex(std::uint64_t value, int digits) {
    char text[17];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}
// Floating-point values are stored as their bit patterns, so they come back exactly, without
// rounding through decimals: 1.0f is written as 3f800000.
std::string Bits(double d) { return Hex(host::cxx::bit_cast<std::uint64_t>(d), 16); }
std::string Bits(float f) { return Hex(host::cxx::bit_cast<std::uint32_t>(f), 8); }

// Eight bytes a hash, low byte first, with no separators; Decode finds the hashes by their
// position alone.
std::string Words(const std::vector<std::uint64_t>& hashes) {
    std::string out;
    out.reserve(hashes.size() * 8);
    for (std::uint64_t h : hashes)
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((h >> (8 * i)) & 0xffu));
    return out;
}

// The start is coded as a track of a single tick against an empty TrackStart, which Decode must
// use as well. A start equal to the empty one still gives bytes, since Bytes includes the pending
// quiet run.
std::string StartBytes(const TrackStart& start) {
    InputTrackWriter writer(TrackStart{});
    writer.Add(ReplayTick{start.input, {}, start.screen});
    return writer.Bytes();
}

/// Reads the records of a decoded file by tag, and the fields of each, failing with the
/// position of what is wrong.
class Fields {
public:
    explicit Fields(std::optional<ReplayFile::Error>& error) : error_(error) {}

    // Only the first error is kept, as the one nearest the cause. Returning false lets a check end
    // in a call to this.
    bool Fail(std::size_t offset, std::string message) {
        if (!error_) error_ = ReplayFile::Error{offset, std::move(message)};
        return false;
    }

    bool Hex(const host::RecordFile::Field& f, std::uint64_t& value, std::size_t digits) {
        // With the length fixed first, 16 digits at most are parsed, and they always fit the
        // 64-bit value.
        if (f.bytes.size() != digits) return Fail(f.offset, "expected " + std::to_string(digits) + " hex digits");
        auto [end, ec] = std::from_chars(f.bytes.data(), f.bytes.data() + f.bytes.size(), value, 16);
        if (ec != std::errc() || end != f.bytes.data() + f.bytes.size()) return Fail(f.offset, "expected hex digits");
        return true;
    }
    bool Double(const host::RecordFile::Field& f, double& value) {
        std::uint64_t bits = 0;
        if (!Hex(f, bits, 16)) return false;
        value = host::cxx::bit_cast<double>(bits);
        return true;
    }
    bool Float(const host::RecordFile::Field& f, float& value) {
        std::uint64_t bits = 0;
        if (!Hex(f, bits, 8)) return false;
        // Eight digits were demanded, so the cast drops no set bits.
        value = host::cxx::bit_cast<float>(static_cast<std::uint32_t>(bits));
        return true;
    }
    template <class Int>
    bool Number(const host::RecordFile::Field& f, Int& value, Int lowest, Int highest) {
        // A number too large for Int sets ec, and trailing characters as in "12x" leave `end`
        // short of the field's end; both are refused. The value is already stored when the range
        // is tested, so a caller must not use it after a false.
        auto [end, ec] = std::from_chars(f.bytes.data(), f.bytes.data() + f.bytes.size(), value);
        if (f.bytes.empty() || ec != std::errc() || end != f.bytes.data() + f.bytes.size())
            return Fail(f.offset, "expected a decimal number");
        if (value < lowest || value > highest) return Fail(f.offset, "the number " + std::string(f.bytes) + " is out of range");
        return true;
    }

private:
    // Refers to Decode's own variable, which is why Decode can simply return `error` after a
    // failed check.
    std::optional<ReplayFile::Error>& error_;
};

bool ReadClock(Fields& in, const host::RecordFile::Record& r, host::Clock& c) {
    if (r.fields.size() != 8) return in.Fail(r.offset, "the clock record needs 8 fields");
    // The fields are taken in the order in which Encode writes them.
    if (!in.Double(r.fields[0], c.time) || !in.Float(r.fields[1], c.deltaTime) || !in.Float(r.fields[2], c.timeScale) ||
        !in.Double(r.fields[3], c.realTime) || !in.Float(r.fields[4], c.unscaledDeltaTime) ||
        !in.Float(r.fields[5], c.fixedDeltaTime) || !in.Float(r.fields[6], c.maximumDeltaTime) ||
        !in.Number<std::int64_t>(r.fields[7], c.frameCount, 0, std::int64_t(1) << 50))
        return false;
    // Any bit pattern can be spelled in hex, NaN and infinity included. The two step lengths need
    // no isfinite: a NaN fails every comparison, and infinity fails the upper bound.
    const bool sane = std::isfinite(c.time) && c.time >= 0 && std::isfinite(c.realTime) && c.realTime >= 0 &&
                      std::isfinite(c.deltaTime) && std::isfinite(c.unscaledDeltaTime) && std::isfinite(c.timeScale) &&
                      c.timeScale >= 0 && c.timeScale <= 100 && c.fixedDeltaTime > 0.001f && c.fixedDeltaTime <= 1 &&
                      c.maximumDeltaTime > 0 && c.maximumDeltaTime <= 10;
    return sane || in.Fail(r.offset, "the clock holds impossible values");
}

}  // namespace

std::string ReplayFile::Encode(const Replay& replay) {
    const ReplayHeader& h = replay.header;
    const host::Clock& c = h.clock;
    host::RecordFile file(kKind, kFormat);
    file.Add('v', {h.gameVersion, Hex(h.contentHash, 16)});
    file.Add('r', {std::to_string(h.seed), h.scene, h.loadedInFrame ? "1" : "0"});
    file.Add('c', {Bits(c.time), Bits(c.deltaTime), Bits(c.timeScale), Bits(c.realTime), Bits(c.unscaledDeltaTime),
                   Bits(c.fixedDeltaTime), Bits(c.maximumDeltaTime), std::to_string(c.frameCount)});
    file.Add('g', {h.random});
    file.Add('q', {h.visualRandom});
    file.Add('p', {h.profile});
    // One record for each name, in order; Decode appends them in the order it meets them.
    for (const std::string& id : h.achievements) file.Add('a', {id});
    for (const std::string& name : h.unshown) file.Add('u', {name});
    file.Add('i', {StartBytes(h.start)});
    file.Add('t', {std::to_string(replay.ticks), replay.track});
    file.Add('h', {Words(replay.secondHashes)});
    file.Add('e', {replay.end == ReplayEnd::SceneLeft ? "left" : "stopped", Hex(replay.finalHash, 16),
                   std::to_string(replay.score), replay.mission});
    // Left out when the ship was not destroyed, so fatalTick keeps its 0 on reading.
    if (replay.fatalTick > 0) file.Add('d', {std::to_string(replay.fatalTick)});
    return file.Finish();
}

// Answers nothing on success, otherwise the first error; `replay` may then be partly filled and is
// not to be used.
std::optional<ReplayFile::Error> ReplayFile::Decode(std::string_view bytes, Replay& replay) {
    replay = Replay{};
    std::optional<Error> error;
    Fields in(error);
    // Tested before any decoding, so the size of the work is bounded. The position reported is
    // that of the first byte too many.
    if (bytes.size() > kMostBytes) {
        in.Fail(kMostBytes, "the file has " + std::to_string(bytes.size()) + " bytes, more than a replay may (" +
                                std::to_string(kMostBytes) + ")");
        return error;
    }
    host::RecordFile::Decoded decoded = host::RecordFile::Decode(bytes, kKind, kFormat);
    if (decoded.error) return Error{decoded.error->offset, decoded.error->message};

    // The tags that must each occur exactly once. A new record of that kind has to be added here
    // as well as in Encode.
    static constexpr std::string_view kOnce = "vrcgqpithe";
    // Points into decoded.records, which must stay unchanged until the end.
    std::map<char, const host::RecordFile::Record*> once;
    const host::RecordFile::Record* fatal = nullptr;  // optional: only a run that lost the ship has one
    ReplayHeader& h = replay.header;
    for (const host::RecordFile::Record& r : decoded.records) {
        if (r.tag == 'a') {
            if (r.fields.size() != 1 || r.fields[0].bytes.empty()) {
                in.Fail(r.offset, "an achievement record needs one name");
                return error;
            }
            if (h.achievements.size() >= kMostAchievements) {
                in.Fail(r.offset, "more than " + std::to_string(kMostAchievements) + " achievements");
                return error;
            }
            h.achievements.emplace_back(r.fields[0].bytes);
            continue;
        }
        if (r.tag == 'u') {
            Achievement a{};
            // The lookup only proves that the name is known; the header keeps the text.
            if (r.fields.size() != 1 || !Achievements::FromName(r.fields[0].bytes, a)) {
                in.Fail(r.offset, "an unshown unlock record needs an achievement's name");
                return error;
            }
            if (h.unshown.size() >= kMostAchievements) {
                in.Fail(r.offset, "more than " + std::to_string(kMostAchievements) + " unshown unlocks");
                return error;
            }
            h.unshown.emplace_back(r.fields[0].bytes);
            continue;
        }
        if (r.tag == 'd') {
            if (fatal) {
                in.Fail(r.offset, "record \"d\" twice");
                return error;
            }
            fatal = &r;
            continue;
        }
        if (kOnce.find(r.tag) == std::string_view::npos) {
            in.Fail(r.offset, std::string("unknown record \"") + r.tag + "\"");
            return error;
        }
        // emplace does not replace an entry that is there, so a false second means the tag came
        // before.
        if (!once.emplace(r.tag, &r).second) {
            in.Fail(r.offset, std::string("record \"") + r.tag + "\" twice");
            return error;
        }
    }
    for (char tag : kOnce)
        if (!once.count(tag)) {
            in.Fail(bytes.size(), std::string("no record \"") + tag + "\"");
            return error;
        }
    auto fields = [&](char tag, std::size_t count) -> const host::RecordFile::Record* {
        // The loop above proved every tag of kOnce present, so the lookup finds a record and never
        // adds a null one. Call it with those tags only.
        const host::RecordFile::Record* r = once[tag];
        if (r->fields.size() != count) {
            in.Fail(r->offset, std::string("record \"") + tag + "\" needs " + std::to_string(count) + " fields");
            return nullptr;
        }
        return r;
    };

    const auto* v = fields('v', 2);
    // The hash is only read here, not compared, so that a replay of other content still decodes
    // and Refusal can say why it is turned down.
    if (!v || !in.Hex(v->fields[1], h.contentHash, 16)) return error;
    h.gameVersion = v->fields[0].bytes;
    const auto* r = fields('r', 3);
    if (!r || !in.Number<std::uint64_t>(r->fields[0], h.seed, 0, UINT64_MAX)) return error;
    h.scene = r->fields[1].bytes;
    // The comma runs Fail first, which fills `error`, and then returns it.
    if (h.scene.empty()) return in.Fail(r->fields[1].offset, "no scene named"), error;
    if (r->fields[2].bytes != "0" && r->fields[2].bytes != "1") return in.Fail(r->fields[2].offset, "expected 0 or 1"), error;
    h.loadedInFrame = r->fields[2].bytes == "1";
    if (!ReadClock(in, *once['c'], h.clock)) return error;

    // A scratch generator that only tries out the two states; the header keeps their text.
    host::Random check;
    for (auto [tag, state] : {std::pair<char, std::string*>{'g', &h.random}, {'q', &h.visualRandom}}) {
        const auto* g = fields(tag, 1);
        if (!g) return error;
        if (!check.Restore(g->fields[0].bytes)) return in.Fail(g->fields[0].offset, "no generator state"), error;
        *state = g->fields[0].bytes;
    }
    const auto* p = fields('p', 1);
    if (!p) return error;
    // Decoded only to find faults, then dropped. The fault's offset counts from the start of the
    // profile, so the field's own offset is added to give a place in the file.
    host::FilePrefsStore::Values profile;
    if (auto bad = host::FilePrefsStore::Decode(p->fields[0].bytes, profile))
        return in.Fail(p->fields[0].offset + bad->offset, "the profile: " + bad->message), error;
    h.profile = p->fields[0].bytes;

    const auto* i = fields('i', 1);
    if (!i) return error;
    ReplayTick start;
    InputTrackReader startReader(i->fields[0].bytes, TrackStart{});
    // Exactly one tick is wanted: Next must deliver it, and done then shows that no bytes and no
    // quiet ticks are left.
    if (!startReader.Next(start) || !startReader.done())
        return in.Fail(i->fields[0].offset + startReader.offset(), "the starting input: " +
                           (startReader.error().empty() ? std::string("not one tick") : startReader.error())),
               error;
    if (!start.focus.empty()) return in.Fail(i->fields[0].offset, "the starting input has focus changes"), error;
    // Has to be set before the track is read below, because its first tick is coded against it.
    h.start = {start.input, start.screen};

    const auto* t = fields('t', 2);
    if (!t || !in.Number<std::int64_t>(t->fields[0], replay.ticks, 0, kMostTicks)) return error;
    replay.track = t->fields[1].bytes;
    InputTrackReader reader(replay.track, h.start);
    ReplayTick tick;
    // The whole track is read through once with nothing kept, so malformed input shows up here and
    // not in the middle of a playback. The loop goes at most one tick past the declared number:
    // enough to tell "more" from "fewer", and a short limit on a huge quiet run.
    std::int64_t read = 0;
    while (read <= replay.ticks && reader.Next(tick)) ++read;
    if (!reader.error().empty())
        return in.Fail(t->fields[1].offset + reader.offset(), "the input track: " + reader.error()), error;
    if (read != replay.ticks || !reader.done())
        return in.Fail(t->fields[1].offset, "the input track holds " + std::string(read > replay.ticks ? "more" : "fewer") +
                                                " than its " + std::to_string(replay.ticks) + " ticks"),
               error;

    const auto* hashes = fields('h', 1);
    if (!hashes) return error;
    const std::string_view words = hashes->fields[0].bytes;
    // The division rounds down: 150 ticks have hashes after ticks 60 and 120, so 16 bytes are
    // expected.
    const auto expected = static_cast<std::size_t>(replay.ticks / Replay::kTicksPerHash);
    if (words.size() != expected * 8)
        return in.Fail(hashes->fields[0].offset, "expected " + std::to_string(expected) + " state hashes for " +
                                                     std::to_string(replay.ticks) + " ticks"),
               error;
    for (std::size_t k = 0; k < expected; ++k) {
        std::uint64_t value = 0;
        // The cast to an unsigned byte comes first, since a negative char would fill the upper
        // bits with ones when widened.
        for (int b = 0; b < 8; ++b) value |= std::uint64_t(static_cast<std::uint8_t>(words[k * 8 + b])) << (8 * b);
        replay.secondHashes.push_back(value);
    }

    const auto* e = fields('e', 4);
    if (!e) return error;
    if (e->fields[0].bytes == "left")
        replay.end = ReplayEnd::SceneLeft;
    else if (e->fields[0].bytes == "stopped")
        replay.end = ReplayEnd::Stopped;
    else
        return in.Fail(e->fields[0].offset, "expected \"left\" or \"stopped\""), error;
    if (!in.Hex(e->fields[1], replay.finalHash, 16) ||
        !in.Number<int>(e->fields[2], replay.score, INT32_MIN, INT32_MAX))
        return error;
    replay.mission = e->fields[3].bytes;
    if (fatal) {
        if (fatal->fields.size() != 1) return in.Fail(fatal->offset, "record \"d\" needs 1 field"), error;
        // The hit must lie within the recorded ticks, so a replay of 0 ticks can have none.
        if (!in.Number<std::int64_t>(fatal->fields[0], replay.fatalTick, 1, replay.ticks)) return error;
    }
    return std::nullopt;
}

// Answers nothing when the replay may be played, otherwise the reason. The version must match
// exactly and is compared first, so a replay that differs in both is refused for its version.
std::optional<std::string> ReplayFile::Refusal(const ReplayHeader& header, std::uint64_t contentHash) {
    if (header.gameVersion != kGameVersion)
        return "it was recorded by game version " + header.gameVersion + ", and this is version " + std::string(kGameVersion);
    if (header.contentHash != contentHash)
        return "it was recorded with other patterns or templates (content " + Hex(header.contentHash, 16) +
               ", this game's " + Hex(contentHash, 16) + ")";
    return std::nullopt;
}
