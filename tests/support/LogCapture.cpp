/*
 * The constructor installs a sink that stores each log line and keeps the sink it replaced, which
 * the destructor puts back; the queries read the stored lines. Nested captures must therefore end
 * in reverse order.
 */
#include "support/LogCapture.hpp"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = host::Log::SetSink([this](host::LogLevel level, std::string_view text) {
        lines_.push_back(Line{level, std::string(text)});
    });
}

LogCapture::~LogCapture() { host::Log::SetSink(previous_); }

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> problems;
    for (const Line& line : lines_)
        if (line.level != host::LogLevel::Info) problems.push_back(line.text);
    return problems;
}

// All parts must occur in the same line, in any order; with no parts, every line of the level
// counts.
int LogCapture::Count(host::LogLevel level, std::initializer_list<std::string_view> parts) const {
    int count = 0;
    for (const Line& line : lines_) {
        bool all = line.level == level;
        for (std::string_view part : parts) all = all && line.text.find(part) != std::string::npos;
        count += all;
    }
    return count;
}

}  // namespace testing_support
