#pragma once
// Rasterises SVG documents on one worker thread, so a large picture can be made while frames go
// on being drawn. Jobs are done in the order given; finished surfaces wait in a list that the
// owner's thread takes. Textures are never made here: only the renderer's thread may do that.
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

    SvgRasteriser();
    /// Finishes the job at hand, drops the rest, and frees every surface not taken.
    ~SvgRasteriser();
    SvgRasteriser(const SvgRasteriser&) = delete;
    SvgRasteriser& operator=(const SvgRasteriser&) = delete;

    void Submit(Job job);
    /// The finished jobs since the last call, in the order they finished.
    std::vector<Done> TakeDone();
    /// Waits until every job given so far is finished.
    void WaitIdle();
    /// Jobs given and not yet taken back by TakeDone.
    std::size_t outstanding() const;

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;  // last: it starts once the rest is made
};

}  // namespace host
