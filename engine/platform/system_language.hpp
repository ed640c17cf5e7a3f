// The language the operating system is set to, as a fixed code the game can store and compare.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// "English", "ChineseTraditional", ... (the enumerator's name).
const char* systemLanguageName(SystemLanguage language);

// Maps a locale name to its language. Accepts POSIX names ("de_DE.UTF-8", "sr_RS@latin"), BCP 47 tags
// ("en-GB", "zh-Hant-TW") and bare codes ("ru"), in any letter case. Chinese is Simplified for
// mainland China, Singapore and the Hans script, Traditional for Taiwan, Hong Kong, Macau and the
// Hant script, and plain Chinese when neither is given. "C", "POSIX", empty and unknown codes give
// Unknown: they name no language.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The first locale in preference order that names a known language; Unknown when none does.
SystemLanguage LanguageFromLocales(std::span<const std::string> locales);

}  // namespace engine
