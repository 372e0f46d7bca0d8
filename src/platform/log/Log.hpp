#pragma once
// The host's diagnostic log: info and warning lines, never shown to the player.
// Lines go to standard error by default; a sink may be installed (tests capture lines with it).
#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    /// Replaces the sink; an empty sink restores the default (standard error). Returns the old one.
    static Sink SetSink(Sink sink);
    /// When false, the default sink prints warnings and errors only.
    static void SetVerbose(bool verbose);

private:
    static void Write(LogLevel level, std::string_view line);
};

}  // namespace host
