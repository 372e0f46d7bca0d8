/*
 * Routes each failed check to one process-wide handler, which starts as the default and is never
 * null, because SetHandler swaps null for LogAndAbort; Fail can therefore call it without a test.
 */
#include "platform/log/Assert.hpp"

#include "platform/log/Log.hpp"

#include <cstdlib>
#include <string>

namespace host {
namespace {
Assert::Handler handler = &Assert::LogAndAbort;
}  // namespace

Assert::Handler Assert::SetHandler(Handler h) {
    const Handler old = handler;
    handler = h ? h : &Assert::LogAndAbort;
    return old;
}

void Assert::Fail(const Failure& failure) { handler(failure); }

void Assert::LogAndAbort(const Failure& failure) {
    Log::Error(std::string(failure.file) + ":" + std::to_string(failure.line) + ": programming error: " +
               std::string(failure.message) + " (" + std::string(failure.expression) + " is false)");
    std::abort();
}

}  // namespace host
