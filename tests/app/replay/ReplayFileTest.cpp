// The replay file reads back what was written, and refuses every kind of hostile file (cut
// short, a byte changed, absurd counts, too large, records missing or twice) with the byte
// where it went wrong; a replay of another game version or other content is refused by name.
#include "app/replay/ReplayFile.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/RecordFile.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a valid replay by hand, without running a game. Its track, hashes and fatal tick agree
// with its tick count, because Decode checks them against each other; the tests then break one
// thing at a time. The cases below count on the default of 130 ticks.
Replay Small(std::int64_t ticks = 130) {
    Replay r;
    ReplayHeader& h = r.header;
    h.gameVersion = ReplayFile::kGameVersion;
    h.contentHash = 0x1234abcd5678ef00ull;
    h.seed = 7;
    h.scene = "Scene - Test";
    h.loadedInFrame = true;
    h.clock.time = 6.8333;
    h.clock.frameCount = 410;
    host::Random random(3);
    // One draw moves the generator off the state that seed 3 alone gives, so reading back must
    // restore the stored state itself.
    random.Bits();
    h.random = random.State();
    h.visualRandom = host::Random(4).State();
    h.profile = host::FilePrefsStore::Encode({{"Difficulty", 0.5f}, {"Armor", std::string("<3><10>")}});
    h.achievements = {"ach.kills.1000"};
    h.start = {{}, {1280, 720}};
    // The track is written from the same start that the header stores, since a reader is given
    // header.start to decode it from.
    InputTrackWriter track(h.start);
    ReplayTick t{{}, {}, {1280, 720}};
    for (std::int64_t i = 0; i < ticks; ++i) {
        t.input.position = {static_cast<float>(i), 50};
        t.input.held = i > 10;
        track.Add(t);
    }
    r.ticks = ticks;
    r.track = track.Bytes();
    // Whole-number division: 130 ticks give two hashes, and the ticks left over after the second
    // get none.
    for (std::int64_t k = 0; k < ticks / Replay::kTicksPerHash; ++k) r.secondHashes.push_back(0x9000 + k);
    r.end = ReplayEnd::SceneLeft;
    r.finalHash = 0xfeedull;
    r.score = 4200;
    r.mission = "50";
    r.fatalTick = 120;
    return r;
}

std::string Error(const std::string& bytes) {
    Replay r;
    auto e = ReplayFile::Decode(bytes, r);
    if (!e) return "";
    // The offset may lie just past the end, as for a file cut short. EXPECT is used because
    // gtest's ASSERT does not compile in a function that returns a value.
    EXPECT_LE(e->offset, bytes.size() + 1);
    return e->message;
}

/// The file with one record's fields replaced, sealed again (so only that record is wrong).
std::string WithRecord(const Replay& replay, char tag, std::initializer_list<std::string_view> fields) {
    const std::string bytes = ReplayFile::Encode(replay);
    host::RecordFile::Decoded d = host::RecordFile::Decode(bytes, ReplayFile::kKind, ReplayFile::kFormat);
    host::RecordFile out(ReplayFile::kKind, ReplayFile::kFormat);
    for (const auto& rec : d.records) {
        // Only a record the replay already has is replaced. The 'd' cases work because Small sets
        // a fatal tick; with 0 no such record is written.
        if (rec.tag == tag) {
            out.Add(tag, fields);
            continue;
        }
        // Add takes an initializer list, which cannot be made from a vector, so each field count
        // in use has its own line. A record with another count needs one too, or the copy lacks
        // it.
        std::vector<std::string> copy;
        for (const auto& f : rec.fields) copy.emplace_back(f.bytes);
        if (copy.size() == 1) out.Add(rec.tag, {copy[0]});
        if (copy.size() == 2) out.Add(rec.tag, {copy[0], copy[1]});
        if (copy.size() == 3) out.Add(rec.tag, {copy[0], copy[1], copy[2]});
        if (copy.size() == 4) out.Add(rec.tag, {copy[0], copy[1], copy[2], copy[3]});
        if (copy.size() == 8) out.Add(rec.tag, {copy[0], copy[1], copy[2], copy[3], copy[4], copy[5], copy[6], copy[7]});
    }
    return out.Finish();
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const Replay r = Small();
    Replay back;
    ASSERT_FALSE(ReplayFile::Decode(ReplayFile::Encode(r), back));
    EXPECT_EQ(back.header.scene, r.header.scene);
    EXPECT_EQ(back.header.seed, 7u);
    EXPECT_TRUE(back.header.loadedInFrame);
    EXPECT_EQ(back.header.clock.time, r.header.clock.time);
    EXPECT_EQ(back.header.clock.frameCount, 410);
    EXPECT_EQ(back.header.random, r.header.random);
    EXPECT_EQ(back.header.profile, r.header.profile);
    EXPECT_EQ(back.header.achievements, r.header.achievements);
    EXPECT_EQ(back.header.start.screen, (host::ScreenSize{1280, 720}));
    EXPECT_EQ(back.ticks, 130);
    EXPECT_EQ(back.track, r.track);
    EXPECT_EQ(back.secondHashes, r.secondHashes);
    EXPECT_EQ(back.end, ReplayEnd::SceneLeft);
    EXPECT_EQ(back.finalHash, 0xfeedull);
    EXPECT_EQ(back.score, 4200);
    EXPECT_EQ(back.mission, "50");
    EXPECT_EQ(back.fatalTick, 120);
    Replay lived = r, backLived;
    lived.fatalTick = 0;  // no record: the ship was not destroyed
    ASSERT_FALSE(ReplayFile::Decode(ReplayFile::Encode(lived), backLived));
    EXPECT_EQ(backLived.fatalTick, 0);
}

TEST(ReplayFile, HostileFilesAreRefusedWithWhereAndWhy) {
    const Replay r = Small();
    const std::string good = ReplayFile::Encode(r);
    // Cut short anywhere.
    for (std::size_t cut = 0; cut < good.size(); cut += 97) EXPECT_NE(Error(good.substr(0, cut)), "") << "cut at " << cut;
    // One byte changed anywhere.
    for (std::size_t at = 0; at < good.size(); at += 101) {
        std::string bad = good;
        // Flipping one bit always gives a different byte, but not always a malformed field: 'a'
        // (0x61) becomes 'A' (0x41). Such a file must be refused too.
        bad[at] = static_cast<char>(bad[at] ^ 0x20);
        EXPECT_NE(Error(bad), "") << "byte " << at;
    }
    std::string padded = good;
    // One byte over the limit. The padding also damages the file, yet the message must be about
    // its size.
    padded.resize(ReplayFile::kMostBytes + 1, 'x');
    EXPECT_NE(Error(padded).find("more than a replay may"), std::string::npos);

    // Each file is sealed again, so the refusal has to come from the check of the record itself,
    // and `says` is a part of its message. A count of 131 runs one tick past the 130 in the track,
    // and 129 leaves one over; both still call for two hashes, so the hash count is not what
    // fails. Eight bytes are one hash where two are due. The fatal tick must lie within 1 to 130,
    // so 0 and 131 are the nearest values outside.
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"more ticks than a replay may hold", WithRecord(r, 't', {std::to_string(ReplayFile::kMostTicks + 1), r.track}), "out of range"},
        {"more ticks than the track has", WithRecord(r, 't', {"131", r.track}), "fewer than its 131 ticks"},
        {"fewer ticks than the track has", WithRecord(r, 't', {"129", r.track}), "more than its 129 ticks"},
        {"a negative tick count", WithRecord(r, 't', {"-1", r.track}), "out of range"},
        {"a hash too few", WithRecord(r, 'h', {std::string(8, 'a')}), "expected 2 state hashes"},
        {"no generator state", WithRecord(r, 'g', {"short"}), "no generator state"},
        {"a damaged profile", WithRecord(r, 'p', {"starwake-prefs 1\ni 1:a 1:x\n"}), "the profile"},
        {"an impossible clock", WithRecord(r, 'c', {"7ff0000000000000", "00000000", "3f800000", "0000000000000000", "00000000",
                                                    "3ca3d70a", "3eaaaaab", "0"}), "impossible"},
        {"a clock with too few fields", WithRecord(r, 'c', {"0"}), "8 fields"},
        {"an unknown ending", WithRecord(r, 'e', {"won", "000000000000feed", "1", ""}), "\"left\" or \"stopped\""},
        {"a track that does not decode", WithRecord(r, 't', {"1", std::string("\x01\x80", 2)}), "the input track"},
        {"a fatal hit after the last tick", WithRecord(r, 'd', {"131"}), "out of range"},
        {"a fatal hit before the first", WithRecord(r, 'd', {"0"}), "out of range"},
        {"a fatal hit with two ticks", WithRecord(r, 'd', {"1", "2"}), "needs 1 field"},
    };
    // An accepted file gives an empty message, in which nothing is found, so it fails here as
    // well.
    for (const auto& c : cases) EXPECT_NE(Error(c.bytes).find(c.says), std::string::npos) << c.name << ": " << Error(c.bytes);

    // This file lacks the other records too, but the repeated one must be what is reported.
    host::RecordFile twice(ReplayFile::kKind, ReplayFile::kFormat);
    twice.Add('v', {"0.1", "0000000000000000"});
    twice.Add('v', {"0.1", "0000000000000000"});
    EXPECT_NE(Error(twice.Finish()).find("twice"), std::string::npos);
    host::RecordFile missing(ReplayFile::kKind, ReplayFile::kFormat);
    missing.Add('v', {"0.1", "0000000000000000"});
    EXPECT_NE(Error(missing.Finish()).find("no record"), std::string::npos);
    // With no records at all, the format version must still be the reason given, so it is judged
    // before the contents.
    host::RecordFile later(ReplayFile::kKind, ReplayFile::kFormat + 1);
    EXPECT_NE(Error(later.Finish()).find("unknown format version"), std::string::npos);
}

// Refusal returns nothing when the replay may be played. Each half changes only one of the two
// things compared, the content hash or the game version, so the message can only come from that
// one.
TEST(ReplayFile, AReplayOfAnotherVersionOrOtherContentIsRefusedByName) {
    Replay r = Small();
    EXPECT_FALSE(ReplayFile::Refusal(r.header, r.header.contentHash));
    const auto content = ReplayFile::Refusal(r.header, 42);
    ASSERT_TRUE(content);
    EXPECT_NE(content->find("other patterns or templates"), std::string::npos) << *content;
    r.header.gameVersion = "0.0";
    const auto version = ReplayFile::Refusal(r.header, r.header.contentHash);
    ASSERT_TRUE(version);
    EXPECT_NE(version->find("game version 0.0"), std::string::npos) << *version;
}

}  // namespace
