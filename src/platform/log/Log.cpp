/*
 * Passes diagnostics to the installed sink or standard error, folding repeated problems into
 * counts. Info, Warning and Error all end in Write, which checks a short window of recent problems
 * and hands what is due to Deliver. An info line or a change of sink flushes that window first, so
 * held counts come out before what follows.
 */
#include "platform/log/Log.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

// A warning or error said lately, and how often it came again since it was last written.
struct Recent {
    LogLevel level;
    std::string text;
    std::uint64_t held = 0;
    std::uint64_t nextReport = Log::kFirstRepeatReport;
};

// Built on first use, so logging from another file's static initialiser finds it ready.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::vector<Recent>& Window() {
    static std::vector<Recent> window;
    return window;
}
bool& Verbose() {
    static bool verbose = true;
    return verbose;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Deliver(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    if (level == LogLevel::Info && !Verbose()) return;
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void DeliverHeld(Recent& r) {
    if (r.held == 0) return;
    Deliver(r.level, r.text + " (" + std::to_string(r.held) + (r.held == 1 ? " more time)" : " more times)"));
    r.held = 0;
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
    // Flushed before the exchange, so counts gathered under the old sink go to it.
    Flush();
    return std::exchange(CurrentSink(), std::move(sink));
}
void Log::SetVerbose(bool verbose) { Verbose() = verbose; }

void Log::Flush() {
    for (Recent& r : Window()) DeliverHeld(r);
    Window().clear();
}

void Log::Write(LogLevel level, std::string_view line) {
    // An info line (a scene loads, a file is reloaded) starts a new stretch: a problem said
    // before it is said again after it.
    if (level == LogLevel::Info) {
        Flush();
        Deliver(level, line);
        return;
    }
    auto& window = Window();
    for (Recent& r : window) {
        if (r.level != level || r.text != line) continue;
        // DeliverHeld zeroes held, so each threshold counts from the last report: summaries come
        // at repeats 10, 110 and 1110, saying 10, 100 and 1000 more.
        if (++r.held == r.nextReport) {
            DeliverHeld(r);
            r.nextReport *= 10;
        }
        return;
    }
    if (window.size() >= kRepeatWindow) {
        // The front is the problem first said longest ago; repeats do not move an entry back.
        DeliverHeld(window.front());
        window.erase(window.begin());
    }
    window.push_back(Recent{level, std::string(line)});
    Deliver(level, line);
}

}  // namespace host
