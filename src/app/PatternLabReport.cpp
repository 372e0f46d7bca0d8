/*
 * Takes over the log's sink for as long as it lives, turning warnings and errors into timeline
 * lines at once, while EndFrame adds the lab's status at whole seconds of game time.
 */
#include "app/PatternLabReport.hpp"

#include "app/Timeline.hpp"
#include "content/PatternLab.hpp"
#include "content/PatternLabScene.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

PatternLabReport::PatternLabReport(Timeline& timeline) : timeline_(timeline) {
    // The sink captures `this`, so the destructor has to put the old one back before the object
    // goes.
    previous_ = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
        if (level == host::LogLevel::Info) return;
        timeline_.Say((level == host::LogLevel::Error ? "error: " : "warning: ") + std::string(line));
    });
}

// Puts back the sink found at construction, so a sink set later has to be taken off first.
PatternLabReport::~PatternLabReport() { host::Log::SetSink(previous_); }

void PatternLabReport::EndFrame(host::Engine& engine) {
    const double now = engine.clock().time;
    // The small tolerance accepts a clock sum that falls just short of a whole second. A long
    // frame gives one line, not several: at 3.2 with 1 due, the loop moves the next report to 4.
    if (now + 1e-6 < nextReport_) return;
    while (nextReport_ <= now + 1e-6) nextReport_ += 1;
    host::Scene* scene = engine.scene();
    host::Entity* holder = scene ? scene->FindRoot("Pattern Lab") : nullptr;
    if (PatternLab* lab = holder ? holder->Get<PatternLab>() : nullptr) timeline_.Say("pattern: " + lab->Status());
}
