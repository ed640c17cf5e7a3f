/*
 * Converts between text and PrivacyDate. Parse checks the length and dots, then the digits, then
 * the calendar, and this order matters: Digits reads without a bounds check, and DaysInMonth
 * indexes its table by month.
 */
#include "game/services/privacy_date.hpp"

#include <cstdio>

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// The digits text[from, from + count) as a number; -1 unless every one is an ASCII digit.
int Digits(std::string_view text, size_t from, size_t count) {
    // With at most four digits asked for, the value stays within 9999, so it cannot overflow or be
    // mistaken for -1.
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<PrivacyDate> PrivacyDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const int day = Digits(text, 0, 2);
    const int month = Digits(text, 3, 2);
    const int year = Digits(text, 6, 4);
    if (day < 0 || month < 0 || year < 0) return std::nullopt;
    // The month range is tested before DaysInMonth uses it. 29.02.2023 fails here (28 days),
    // 29.02.2024 passes.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return std::nullopt;
    return PrivacyDate{day, month, year};
}

std::string PrivacyDate::ToString() const {
    char text[32];
    // The zero padding is what lets Parse read the text back: day 5, month 3 becomes "05.03".
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    return text;
}
