#pragma once
// The host's diagnostic log: info and warning lines, never shown to the player.
// Lines go to standard error by default; a sink may be installed (tests capture lines with it).
//
// A warning or error that comes again while it is among the last kRepeatWindow problems said
// (one per bad bullet, say) is written once, then as "<line> (N more times)" after 10, 100,
// 1000 ... more, and the rest when it leaves the window, at an info line, at a change of sink
// or at Flush(). So a flood costs a few lines, and nothing said is lost from the count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static constexpr std::size_t kRepeatWindow = 8;
    static constexpr std::uint64_t kFirstRepeatReport = 10;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    /// Replaces the sink; an empty sink restores the default (standard error). Returns the old one.
    static Sink SetSink(Sink sink);
    /// Writes the counts of repeats not yet written (the program calls it before it exits).
    static void Flush();
    /// When false, the default sink prints warnings and errors only.
    static void SetVerbose(bool verbose);

private:
    static void Write(LogLevel level, std::string_view line);
};

}  // namespace host
