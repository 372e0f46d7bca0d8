#pragma once
// Today's date for records the player keeps (a score table's entries). One per engine
// (engine.Service<host::Calendar>()): a windowed run reads the real date (UTC), a headless run
// fixes it (its --date, or kFixedDate) so that seeded runs never depend on the day.
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Calendar {
public:
    /// The date a headless run uses when it is given none.
    static constexpr std::string_view kFixedDate = "2026-01-01";

    /// "YYYY-MM-DD": the fixed date, else the real one in UTC.
    std::string Today() const;
    /// Fixes the date to `date`; false (nothing changed) unless it is a real "YYYY-MM-DD" date.
    bool Fix(std::string_view date);
    bool fixed() const { return fixed_.has_value(); }

    /// True for a "YYYY-MM-DD" date that exists (years 1 to 9999).
    static bool Valid(std::string_view date);

private:
    std::optional<std::string> fixed_;
};

}  // namespace host
