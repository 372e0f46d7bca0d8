#pragma once
// Rasterises SVG documents on one worker thread, so a large picture can be made while frames go
// on being drawn. Jobs are done in the order given; a finished surface waits until the owner's
// thread takes it, and the next job starts only then, so at most one finished picture (tens of
// megabytes for a panorama) is held beside the one being made. Textures are never made here:
// only the renderer's thread may do that. Where the host has no threads (a browser) the owner's
// thread does the jobs itself: each TakeDone, and each WaitForResult with nothing finished,
// does the next one.
#include "platform/compat/HostTraits.hpp"
#include "platform/render/SvgImage.hpp"

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

class SvgRasteriser {
public:
    struct Job {
        std::shared_ptr<const SvgImage> svg;
        int width = 0, height = 0;
        /// The owner's own key, handed back with the result.
        std::uint64_t key = 0;
    };
    struct Done {
        std::uint64_t key = 0;
        int width = 0, height = 0;
        /// Owned by whoever takes it; null when the rasterisation failed (logged).
        SDL_Surface* surface = nullptr;
    };

    /// With `worker` false no thread starts and the caller's thread does the jobs.
    explicit SvgRasteriser(bool worker = kHostHasThreads);
    /// Finishes the job at hand, drops the rest, and frees every surface not taken.
    ~SvgRasteriser();
    SvgRasteriser(const SvgRasteriser&) = delete;
    SvgRasteriser& operator=(const SvgRasteriser&) = delete;

    void Submit(Job job);
    /// The finished jobs since the last call, in the order they finished.
    std::vector<Done> TakeDone();
    /// Waits until a finished job waits to be taken, or nothing is left to do (without a worker:
    /// does the next job if none is finished).
    void WaitForResult();
    /// Jobs given and not yet taken back by TakeDone.
    std::size_t outstanding() const;

private:
    void Work();
    /// Does the first queued job on the caller's thread; false when there was none.
    bool DoOne();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;  // last: it starts once the rest is made (not at all without a worker)
};

}  // namespace host
