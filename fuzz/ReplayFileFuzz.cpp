// Fuzz target: the replay file. A file that decodes encodes and decodes back to the same replay,
// its track gives exactly its ticks, and a refusal says where, within the file.
#include "FuzzCheck.hpp"
#include "LongInputs.hpp"
#include "Resealed.hpp"
#include "app/replay/ReplayFile.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A replay's two generator states alone take 5 KB.
constexpr std::size_t kMaxInputBytes = 64u << 10;

void Check(std::string_view bytes) {
    Replay replay;
    if (auto error = ReplayFile::Decode(bytes, replay)) {
        FUZZ_CHECK(error->offset <= bytes.size());
        FUZZ_CHECK(!error->message.empty());
        return;
    }
    InputTrackReader reader(replay.track, replay.header.start);
    ReplayTick tick;
    std::int64_t ticks = 0;
    while (reader.Next(tick)) ++ticks;
    FUZZ_CHECK(reader.done() && ticks == replay.ticks);
    FUZZ_CHECK(replay.secondHashes.size() == static_cast<std::size_t>(replay.ticks / Replay::kTicksPerHash));
    Replay again;
    FUZZ_CHECK(!ReplayFile::Decode(ReplayFile::Encode(replay), again));
    FUZZ_CHECK(again.ticks == replay.ticks && again.track == replay.track && again.secondHashes == replay.secondHashes);
    FUZZ_CHECK(again.header.scene == replay.header.scene && again.header.profile == replay.header.profile &&
               again.header.random == replay.header.random && again.header.achievements == replay.header.achievements);
    FUZZ_CHECK(again.finalHash == replay.finalHash && again.score == replay.score && again.mission == replay.mission);
}

}  // namespace

STARWAKE_FUZZ_LONG_INPUTS(kMaxInputBytes)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    fuzz::AsGivenAndResealed(data, size, Check);
    return 0;
}
