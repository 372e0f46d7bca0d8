/*
 * Passes jobs from the owner's thread through a queue to a rasterising step and gathers the
 * surfaces in a done list, with one mutex guarding both lists and the two flags. With a worker,
 * Work runs that step and sleeps on wake_ while a result is untaken; without one, TakeDone and
 * WaitForResult run it through DoOne. Both paths call Rasterise with the mutex released, so Submit
 * and outstanding need not wait for a picture.
 */
#include "platform/render/SvgRasteriser.hpp"

#include <utility>

namespace host {

SvgRasteriser::SvgRasteriser(bool worker) {
    if (worker) worker_ = std::thread([this] { Work(); });
}

SvgRasteriser::~SvgRasteriser() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // The join comes first because the worker may still add the surface it was making; after it,
    // done_ needs no lock.
    for (Done& d : done_)
        if (d.surface) SDL_FreeSurface(d.surface);
}

void SvgRasteriser::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<SvgRasteriser::Done> SvgRasteriser::TakeDone() {
    if (!worker_.joinable()) DoOne();
    std::vector<Done> out;
    {
        std::lock_guard lock(mutex_);
        out.swap(done_);
    }
    wake_.notify_one();
    return out;
}

void SvgRasteriser::WaitForResult() {
    if (!worker_.joinable()) {
        bool finished = false;
        {
            std::lock_guard lock(mutex_);
            finished = !done_.empty();
        }
        if (!finished) DoOne();
        return;
    }
    std::unique_lock lock(mutex_);
    // A job being made is in neither list, so without busy_ this wait could end while the last
    // picture is still being drawn.
    idle_.wait(lock, [this] { return !done_.empty() || (queue_.empty() && !busy_); });
}

std::size_t SvgRasteriser::outstanding() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0) + done_.size();
}

bool SvgRasteriser::DoOne() {
    Job job;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return false;
        job = std::move(queue_.front());
        queue_.pop_front();
    }
    SDL_Surface* surface = job.svg->Rasterise(job.width, job.height);
    std::lock_guard lock(mutex_);
    done_.push_back({job.key, job.width, job.height, surface});
    return true;
}

void SvgRasteriser::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (!queue_.empty() && done_.empty()); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        SDL_Surface* surface = job.svg->Rasterise(job.width, job.height);
        lock.lock();
        busy_ = false;
        done_.push_back({job.key, job.width, job.height, surface});
        idle_.notify_all();
    }
}

}  // namespace host
