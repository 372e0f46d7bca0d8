/*
 * Gives the date as text, from the fixed value when Fix has stored one and otherwise from the
 * system clock in UTC; Valid guards what Fix stores.
 */
#include "platform/time/Calendar.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace host {

std::string Calendar::Today() const {
    if (fixed_) return *fixed_;
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

bool Calendar::Fix(std::string_view date) {
    if (!Valid(date)) return false;
    fixed_ = std::string(date);
    return true;
}

bool Calendar::Valid(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    const auto number = [&](std::size_t at, std::size_t length, int& out) {
        // from_chars takes a minus sign and stops at the first non-digit, so both are checked
        // below: "-1" parses as -1, and "1x" ends one character early.
        const char* first = date.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, out);
        return error == std::errc{} && end == first + length && out >= 0;
    };
    int y = 0, m = 0, d = 0;
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d) || y < 1) return false;
    // ok() checks the day against month and leap year: 2024-02-29 passes, 2023-02-29 does not.
    return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                       std::chrono::day{static_cast<unsigned>(d)}}
        .ok();
}

}  // namespace host
