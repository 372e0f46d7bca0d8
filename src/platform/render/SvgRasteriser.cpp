/*
 * Hands SVG jobs to a worker thread and collects the surfaces it makes, with one mutex guarding
 * the queue, the finished list and both flags. Submit wakes the worker, which draws with the mutex
 * released and then files the result for TakeDone.
 */
#include "platform/render/SvgRasteriser.hpp"

#include <utility>

namespace host {

SvgRasteriser::SvgRasteriser() : worker_([this] { Work(); }) {}

SvgRasteriser::~SvgRasteriser() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined before the loop below, because a job at hand still adds its surface to done_.
    worker_.join();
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
    std::vector<Done> out;
    std::lock_guard lock(mutex_);
    out.swap(done_);
    return out;
}

void SvgRasteriser::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t SvgRasteriser::outstanding() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0) + done_.size();
}

void SvgRasteriser::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so WaitIdle cannot take an empty queue for idle
        // while a job is being drawn.
        busy_ = true;
        lock.unlock();
        SDL_Surface* surface = job.svg->Rasterise(job.width, job.height);
        lock.lock();
        busy_ = false;
        done_.push_back({job.key, job.width, job.height, surface});
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace host
