/*
 * Scans the pattern once from left to right, copying plain characters and replacing each
 * placeholder as it is met. Only the first problem is remembered and it is logged after the scan,
 * so one call logs at most one error. Argument texts go straight to the output and are not scanned
 * again, so braces inside them stay plain.
 */
#include "game/localisation/string_format.hpp"

#include <charconv>

#include "engine/core/log.hpp"

namespace Game {

namespace {

// "D", "D3", "d5": the minimum number of digits, or -1 when the format is not one of these.
int DigitsOf(std::string_view format) {
    // Zero digits means no padding, so "{0}", "{0:}" and "{0:D}" print an integer alike.
    if (format.empty()) return 0;
    if (format[0] != 'D' && format[0] != 'd') return -1;
    if (format.size() == 1) return 0;
    int digits = 0;
    auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    // The number must reach the end of the format: "D3x" stops at the x and is refused. The limit
    // of 99 bounds the padding a pattern can ask for.
    if (error != std::errc() || end != format.data() + format.size() || digits > 99) return -1;
    return digits;
}

std::string Padded(int64_t value, int digits) {
    const bool negative = value < 0;
    // Through unsigned, so the smallest 64-bit value keeps its digits.
    uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = std::to_string(magnitude);
    // Padding comes before the sign, so the minus does not count as a digit.
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return negative ? "-" + text : text;
}

}  // namespace

std::string StringFormat::FormatList(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::string problem;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            if (problem.empty()) problem = "a '}' without its '{' at " + std::to_string(i);
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            if (problem.empty()) problem = "a '{' left open at " + std::to_string(i);
            out.append(pattern.substr(i));
            // No '}' follows this point, so no later placeholder could close either and the rest
            // is copied whole.
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view placeholder = pattern.substr(i, close - i + 1);
        // Steps past the placeholder before it is checked, so each `continue` below resumes after
        // it and the loop always advances.
        i = close + 1;

        // "0:D3" splits into "0" and "D3". Without a colon, find gives npos, substr takes
        // everything and the format stays empty.
        std::string_view indexText = inside.substr(0, inside.find(':'));
        std::string_view format = indexText.size() < inside.size() ? inside.substr(indexText.size() + 1) : "";
        size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // from_chars skips no spaces and takes no minus for an unsigned type, so "{ 0}", "{-1}"
        // and "{0x}" all end here.
        if (indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size()) {
            if (problem.empty()) problem = "no argument number in " + std::string(placeholder);
            out.append(placeholder);
            continue;
        }
        if (index >= args.size()) {
            if (problem.empty())
                problem = std::string(placeholder) + " but only " + std::to_string(args.size()) + " argument(s)";
            out.append(placeholder);
            continue;
        }
        const Arg& arg = args[index];
        if (!arg.isInteger()) {
            out += arg.text();
            continue;
        }
        int digits = DigitsOf(format);
        if (digits < 0) {
            if (problem.empty()) problem = "unknown format in " + std::string(placeholder);
            out.append(placeholder);
            continue;
        }
        out += Padded(arg.integer(), digits);
    }
    if (!problem.empty()) engine::Log::Error("StringFormat: \"" + std::string(pattern) + "\": " + problem);
    return out;
}

}  // namespace Game
