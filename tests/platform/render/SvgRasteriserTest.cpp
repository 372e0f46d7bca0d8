// The worker that rasterises large pictures: it holds at most one finished picture beside the
// one it makes (a panorama is tens of megabytes), and still finishes every job it was given.
// Without a worker (as in a browser) the same jobs come back in the order given; each TakeDone
// does one job.
#include "platform/render/SvgRasteriser.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace host {
namespace {

std::shared_ptr<const SvgImage> Square() {
    auto svg = SvgImage::Parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                               R"(<rect width="8" height="8" fill="#f00"/></svg>)",
                               "test square");
    EXPECT_TRUE(svg.has_value());
    return std::make_shared<const SvgImage>(*svg);
}

std::vector<std::uint64_t> KeysOf(std::vector<SvgRasteriser::Done> done) {
    std::vector<std::uint64_t> keys;
    for (auto& d : done) {
        EXPECT_NE(d.surface, nullptr);
        if (d.surface) {
            EXPECT_EQ(d.surface->w, d.width);
            SDL_FreeSurface(d.surface);
        }
        keys.push_back(d.key);
    }
    return keys;
}

TEST(SvgRasteriser, HoldsOneFinishedPictureUntilItIsTakenAndFinishesEveryJob) {
    SvgRasteriser worker(true);
    const auto svg = Square();
    for (std::uint64_t key = 1; key <= 3; ++key) worker.Submit({svg, 64, 64, key});
    std::vector<std::uint64_t> keys;
    while (worker.outstanding() > 0) {
        worker.WaitForResult();
        // Time enough for a worker that did not wait to finish the rest meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<SvgRasteriser::Done> done = worker.TakeDone();
        EXPECT_LE(done.size(), 1u) << "the next picture starts only once the last was taken";
        for (std::uint64_t key : KeysOf(std::move(done))) keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST(SvgRasteriser, WithAndWithoutAWorkerAllJobsComeBackInOrder) {
    for (bool withWorker : {true, false}) {
        SvgRasteriser rasteriser(withWorker);
        auto svg = Square();
        for (std::uint64_t key = 1; key <= 3; ++key)
            rasteriser.Submit({svg, 16 * static_cast<int>(key), 16, key});
        std::vector<std::uint64_t> keys;
        while (rasteriser.outstanding() > 0) {
            rasteriser.WaitForResult();
            for (std::uint64_t key : KeysOf(rasteriser.TakeDone())) keys.push_back(key);
        }
        EXPECT_EQ(keys, (std::vector<std::uint64_t>{1, 2, 3})) << "worker " << withWorker;
    }
}

TEST(SvgRasteriser, WithoutAWorkerEachTakeDoesOneJob) {
    SvgRasteriser rasteriser(false);
    auto svg = Square();
    for (std::uint64_t key = 1; key <= 3; ++key) rasteriser.Submit({svg, 8, 8, key});
    EXPECT_EQ(rasteriser.outstanding(), 3u);
    EXPECT_EQ(KeysOf(rasteriser.TakeDone()), std::vector<std::uint64_t>{1});
    EXPECT_EQ(KeysOf(rasteriser.TakeDone()), std::vector<std::uint64_t>{2});
    rasteriser.Submit({svg, 8, 8, 4});
    EXPECT_EQ(rasteriser.outstanding(), 2u);
    // Jobs left at the end are dropped and their surfaces freed (the sanitizers check that).
}

}  // namespace
}  // namespace host
