// Bullet updates per second of the pattern engine against libbulletml (the peer, see
// LibBulletmlWorld.hpp) on the same documents, measured in one run:
//   - the game's own documents, 16 emitters each, restarted whenever they end;
//   - synthetic sets of 10,000 bullets: plain ones (no actions), and ones that each run an action
//     every step (a turn of one degree, then a wait);
//   - a synthetic emitter whose top action fires a ring and vanishes, so it starts again at once
//     (a top-level <vanish/> ends the run on both sides).
// Neither side has entities here: both move records, so the figure is the engine's own cost.
// BM_PatternsRatio interleaves both step for step and reports ours_per_s, peer_per_s and
// ratio = ours / peer (the target is at least 2). Both sides must do the same work: a ratio run
// whose bullet updates differ by more than kAgreement between the sides, or a run that updates
// no bullet, fails with an error.
#include "LibBulletmlWorld.hpp"

#include "platform/bulletml/BulletWorld.hpp"
#include "platform/bulletml/Compiler.hpp"
#include "platform/random/Random.hpp"
#include "platform/resources/Resources.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kSteps = 400;  // warm-up steps before measuring
// The largest difference of the two sides' bullet updates, as a share of the larger: their
// $rand sequences differ, nothing else.
constexpr double kAgreement = 0.05;

bool IsSynthetic(const std::string& name) { return name == "plain" || name == "acting" || name == "vanishing"; }

// A document by name: a file of the game's library, or one of the synthetic sets.
std::string Synthetic(const std::string& name) {
    const std::string ring =
        "<repeat><times>100</times><action><repeat><times>100</times><action><fire>"
        "<direction type=\"sequence\">3.6</direction><speed>0.005 + $rand * 0.01</speed>";
    const std::string tail = "</fire></action></repeat><wait>1</wait></action></repeat><wait>100000</wait>";
    if (name == "plain") return "<bulletml><action label=\"top\">" + ring + "<bullet/>" + tail + "</action></bulletml>";
    if (name == "vanishing")
        return "<bulletml><action label=\"top\"><repeat><times>100</times><action><fire>"
               "<direction type=\"sequence\">3.6</direction><speed>0.05</speed><bullet/></fire></action></repeat>"
               "<wait>20</wait><vanish/><wait>100000</wait></action></bulletml>";
    return "<bulletml><action label=\"top\">" + ring +
           "<bullet><action><repeat><times>100000</times><action><changeDirection><direction type=\"sequence\">1</direction>"
           "<term>1</term></changeDirection><wait>1</wait></action></repeat></action></bullet>" +
           tail + "</action></bulletml>";
}

std::string FileOf(const std::string& name) {
    if (IsSynthetic(name)) {
        const auto file = std::filesystem::temp_directory_path() / ("starwake-bench-" + name + ".xml");
        std::ofstream(file) << Synthetic(name);
        return file.string();
    }
    return host::Resources::FileOf("patterns/" + name + ".xml")->string();
}

int Emitters(const std::string& name) { return IsSynthetic(name) ? 1 : 16; }
host::Vec2 EmitterAt(int i, int n) {
    if (n == 1) return {4, 0};
    return {static_cast<float>(1 + (i % 4) * 2), static_cast<float>(-3 + (i / 4) * 2)};
}

class Ours : private host::bulletml::WorldHost {
public:
    explicit Ours(const std::string& name) : world_(this) {
        std::ifstream in(FileOf(name));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        program_ = host::bulletml::Compile(name, text);
        world_.SetRandom(&random_);
        world_.rank = 0.5f;
        world_.maxBullets = 100000;
        world_.SetArea({-12, -8}, {12, 8});
        for (int i = 0, n = Emitters(name); i < n; ++i) runs_.push_back({world_.StartRun(program_, EmitterAt(i, n), 180), EmitterAt(i, n)});
    }
    void Step() {
        world_.Step();
        for (auto& [run, at] : runs_)
            if (world_.RunEnded(run)) run = world_.StartRun(program_, at, 180);
    }
    std::size_t alive() const { return world_.alive(); }

private:
    host::Vec2 PlayerPosition() override { return {-6, 0}; }
    bool Spawn(const host::bulletml::BulletRecord&, host::bulletml::BulletView&) override { return true; }
    void Removed(const host::bulletml::BulletRecord&) override {}

    host::bulletml::BulletWorld world_;
    host::Random random_{1};
    std::shared_ptr<const host::bulletml::Program> program_;
    std::vector<std::pair<host::bulletml::Handle, host::Vec2>> runs_;
};

class Peer {
public:
    explicit Peer(const std::string& name) : parser_(peer::Parse(FileOf(name))) {
        for (int i = 0, n = Emitters(name); i < n; ++i) {
            const host::Vec2 at = EmitterAt(i, n);
            world_.AddEmitter(parser_.get(), at.x, -at.y);  // its screen y grows down
        }
    }
    void Step() { world_.Step(); }
    std::size_t alive() const { return world_.alive(); }

private:
    std::unique_ptr<BulletMLParser> parser_;
    peer::World world_;
};

template <class Side>
void BM_Updates(benchmark::State& state, const std::string& name) {
    Side side(name);
    for (int i = 0; i < kSteps; ++i) side.Step();
    std::int64_t updates = 0;
    for (auto _ : state) {
        updates += static_cast<std::int64_t>(side.alive());
        side.Step();
    }
    state.SetItemsProcessed(updates);
    state.counters["bullets"] = static_cast<double>(side.alive());
    if (updates == 0) state.SkipWithError("no bullet was updated");
}

void BM_PatternsRatio(benchmark::State& state, const std::string& name) {
    Ours ours(name);
    Peer peer(name);
    for (int i = 0; i < kSteps; ++i) ours.Step(), peer.Step();
    double oursSeconds = 0, peerSeconds = 0, oursUpdates = 0, peerUpdates = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        oursUpdates += static_cast<double>(ours.alive());
        auto t0 = Clock::now();
        ours.Step();
        auto t1 = Clock::now();
        peerUpdates += static_cast<double>(peer.alive());
        peer.Step();
        auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        peerSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double oursRate = oursUpdates / oursSeconds, peerRate = peerUpdates / peerSeconds;
    state.counters["ours_per_s"] = oursRate;
    state.counters["peer_per_s"] = peerRate;
    state.counters["ratio"] = oursRate / peerRate;
    state.counters["ours_bullets"] = static_cast<double>(ours.alive());
    state.counters["peer_bullets"] = static_cast<double>(peer.alive());
    state.counters["updates_ours_over_peer"] = oursUpdates / peerUpdates;
    if (oursUpdates == 0 || peerUpdates == 0)
        state.SkipWithError("a side updated no bullet");
    else if (std::abs(oursUpdates - peerUpdates) > kAgreement * std::max(oursUpdates, peerUpdates))
        state.SkipWithError(("the sides did different work: bullet updates ours / peer = " +
                             std::to_string(oursUpdates / peerUpdates))
                                .c_str());
}

const char* const kDocuments[] = {"plain", "acting", "vanishing", "Cruiser_1", "Cruiser_4", "Frigate_3", "Shamash_1", "Skull_1", "Gate_Reactor"};

// Documents the two engines read differently, so that their work is not the same: no ratio.
// Cruiser_4 repeats `$rank * 1.01` times (three more walls), which the library runs once at
// rank 0.5 and we round down to none: the peer's bullet updates are some 12 % more (without
// that repeat the two agree within 0.5 %).
const char* const kReadDifferently[] = {"Cruiser_4"};

int Register() {
    for (const char* doc : kDocuments) {
        const std::string name = doc;
        benchmark::RegisterBenchmark(("BM_Ours/" + name).c_str(), [name](benchmark::State& s) { BM_Updates<Ours>(s, name); });
        benchmark::RegisterBenchmark(("BM_Peer/" + name).c_str(), [name](benchmark::State& s) { BM_Updates<Peer>(s, name); });
        if (std::find(std::begin(kReadDifferently), std::end(kReadDifferently), name) != std::end(kReadDifferently))
            continue;
        benchmark::RegisterBenchmark(("BM_PatternsRatio/" + name).c_str(), [name](benchmark::State& s) { BM_PatternsRatio(s, name); });
    }
    return 0;
}
const int kRegistered = Register();

}  // namespace
