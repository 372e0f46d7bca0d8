// Fuzz target: a BulletML document, compiled and, when it can run, run for a second of steps
// with a small cap of live bullets. Whatever it holds, nothing faults (no crash, no undefined
// behaviour, no unbounded time or memory) and the cap holds.
#include "FuzzCheck.hpp"
#include "platform/bulletml/BulletWorld.hpp"
#include "platform/bulletml/Compiler.hpp"
#include "platform/random/Random.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class Host : public host::bulletml::WorldHost {
    host::Vec2 PlayerPosition() override { return {-6, 0}; }
    bool Spawn(const host::bulletml::BulletRecord&, host::bulletml::BulletView&) override { return true; }
    void Removed(const host::bulletml::BulletRecord&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    auto program = host::bulletml::Compile("fuzz input", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!program) return 0;
    Host host;
    host::Random random(1);
    host::bulletml::BulletWorld world(&host);
    world.SetRandom(&random);
    world.maxBullets = 128;
    world.rank = 0.5f;
    world.SetArea({-12, -8}, {12, 8});
    const auto run = world.StartRun(program, {4, 0}, 180);
    for (int step = 0; step < 60 && !(world.RunEnded(run) && world.alive() == 0); ++step) {
        world.Step();
        FUZZ_CHECK(world.alive() <= world.maxBullets);
    }
    world.Clear();
    FUZZ_CHECK(world.alive() == 0);
    return 0;
}
