#pragma once
// The pattern lab's headless account: once every second of game time a timeline line such as
// "pattern: 42 alive, 120 fired, running", and every warning or error of the log (the pattern
// engine's faults, with the file and line) as it comes. An engine system.
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

class Timeline;

class PatternLabReport : public host::EngineSystem {
public:
    explicit PatternLabReport(Timeline& timeline);
    ~PatternLabReport() override;
    PatternLabReport(const PatternLabReport&) = delete;
    PatternLabReport& operator=(const PatternLabReport&) = delete;

    void EndFrame(host::Engine& engine) override;

private:
    Timeline& timeline_;
    host::Log::Sink previous_;
    double nextReport_ = 1;
};
