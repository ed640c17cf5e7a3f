// A calendar date as the privacy check reads and writes it: "dd.MM.yyyy", two digits of day, two of
// month, four of year ("25.05.2018"). Reading is exact: nothing before or after, no missing zeros,
// and the day must exist in that month (29.02 only in leap years). Dates compare by calendar day.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct PrivacyDate {
    int day = 1;
    int month = 1;
    int year = 2000;

    // Nothing when `text` is not a real date in "dd.MM.yyyy" form.
    static std::optional<PrivacyDate> Parse(std::string_view text);
    // "dd.MM.yyyy".
    std::string ToString() const;

    // Year, then month, then day (the member order would compare the day first).
    friend constexpr std::strong_ordering operator<=>(const PrivacyDate& a, const PrivacyDate& b) {
        if (auto c = a.year <=> b.year; c != 0) return c;
        if (auto c = a.month <=> b.month; c != 0) return c;
        return a.day <=> b.day;
    }
    friend constexpr bool operator==(const PrivacyDate& a, const PrivacyDate& b) = default;
};
