#pragma once
// Programming errors: a broken invariant of the engine or the game, never bad input (which is
// logged with where it came from, and survived). STARWAKE_ASSERT(condition, message) checks in
// every build; when the condition is false it calls the assertion handler with the expression,
// the message and where the check stands. The default handler logs all of it as an error and
// aborts, so the fault is caught where it happens rather than frames later. Tests install their
// own handler (to throw, or count) or use death tests with the default one; a handler that
// returns lets the caller's graceful fallback run.
#include <string_view>

namespace host {

class Assert {
public:
    struct Failure {
        std::string_view expression;
        std::string_view message;
        std::string_view file;
        int line;
    };
    using Handler = void (*)(const Failure& failure);

    /// Installs `handler` (null restores the default); returns the one it replaces.
    static Handler SetHandler(Handler handler);
    /// Reports a failed check to the current handler.
    static void Fail(const Failure& failure);
    /// The default: logs the failure as an error and aborts.
    static void LogAndAbort(const Failure& failure);
};

}  // namespace host

#define STARWAKE_ASSERT(condition, message)                                                   \
    do {                                                                                      \
        if (!(condition)) [[unlikely]]                                                        \
            ::host::Assert::Fail({#condition, (message), __FILE__, __LINE__});                \
    } while (false)
