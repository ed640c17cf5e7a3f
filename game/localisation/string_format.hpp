// Composite formatting of texts and keys: "{0}" is the first argument, "{1}" the second, and
// "{0:D3}" an integer padded with zeros to at least three digits ("Level {0:D3}" with 7 gives
// "Level 007", with 1000 "Level 1000", with -7 "Level -007"). "{{" and "}}" stand for the braces
// themselves. A string argument prints as it is, whatever format it is given.
//
// Every caller that formats translated texts (and the preference keys, such as "Level{0:D3}.State")
// goes through here, so a placeholder means the same everywhere. Translated texts come from people,
// not from code: a broken placeholder (an index beyond the arguments, an unknown format, a brace
// left open) is logged as an error and stays in the result as written, rather than losing the text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Game {

class StringFormat {
public:
    // One argument: an integer or a text.
    class Arg {
    public:
        template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                                 !std::is_same_v<T, char>, int> = 0>
        Arg(T value) : _value(static_cast<int64_t>(value)) {}
        Arg(std::string_view text) : _value(std::string(text)) {}
        Arg(const std::string& text) : _value(text) {}
        Arg(const char* text) : _value(std::string(text ? text : "")) {}

        bool isInteger() const { return std::holds_alternative<int64_t>(_value); }
        int64_t integer() const { return std::get<int64_t>(_value); }
        const std::string& text() const { return std::get<std::string>(_value); }

    private:
        std::variant<int64_t, std::string> _value;
    };

    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        const Arg list[] = {Arg(args)..., Arg(std::string_view{})};  // never empty
        return FormatList(pattern, std::span<const Arg>(list, sizeof...(Args)));
    }

    static std::string FormatList(std::string_view pattern, std::span<const Arg> args);
};

}  // namespace Game
