/*
 * Turns a locale string such as "pt_BR.UTF-8" into a SystemLanguage code, and a code back into its
 * name. LanguageFromLocales tries its strings in turn through LanguageFromLocale, which trims the
 * string, lower-cases a copy and cuts off the first subtag. That subtag is looked up in CODES,
 * except for "zh", where the subtags after it go to Chinese to settle the script. No state is kept
 * and no error is reported: input that matches nothing ends as Unknown.
 */
#include "engine/platform/system_language.hpp"

#include <array>

namespace engine {

namespace {

// Changes A to Z by arithmetic on a copy, so the result doesn't depend on the process's C locale,
// and bytes outside that range pass through as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct Code {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639-1 codes, with the retired ones some systems still report (iw, in, mo, sh) and the
// Norwegian written standards (nb, nn).
constexpr std::array CODES{
    Code{"af", SystemLanguage::Afrikaans},  Code{"ar", SystemLanguage::Arabic},
    Code{"eu", SystemLanguage::Basque},     Code{"be", SystemLanguage::Belarusian},
    Code{"bg", SystemLanguage::Bulgarian},  Code{"ca", SystemLanguage::Catalan},
    Code{"cs", SystemLanguage::Czech},      Code{"da", SystemLanguage::Danish},
    Code{"nl", SystemLanguage::Dutch},      Code{"en", SystemLanguage::English},
    Code{"et", SystemLanguage::Estonian},   Code{"fo", SystemLanguage::Faroese},
    Code{"fi", SystemLanguage::Finnish},    Code{"fr", SystemLanguage::French},
    Code{"de", SystemLanguage::German},     Code{"el", SystemLanguage::Greek},
    Code{"he", SystemLanguage::Hebrew},     Code{"iw", SystemLanguage::Hebrew},
    Code{"hu", SystemLanguage::Hungarian},  Code{"is", SystemLanguage::Icelandic},
    Code{"id", SystemLanguage::Indonesian}, Code{"in", SystemLanguage::Indonesian},
    Code{"it", SystemLanguage::Italian},    Code{"ja", SystemLanguage::Japanese},
    Code{"ko", SystemLanguage::Korean},     Code{"lv", SystemLanguage::Latvian},
    Code{"lt", SystemLanguage::Lithuanian}, Code{"no", SystemLanguage::Norwegian},
    Code{"nb", SystemLanguage::Norwegian},  Code{"nn", SystemLanguage::Norwegian},
    Code{"pl", SystemLanguage::Polish},     Code{"pt", SystemLanguage::Portuguese},
    Code{"ro", SystemLanguage::Romanian},   Code{"mo", SystemLanguage::Romanian},
    Code{"ru", SystemLanguage::Russian},    Code{"sr", SystemLanguage::SerboCroatian},
    Code{"hr", SystemLanguage::SerboCroatian}, Code{"bs", SystemLanguage::SerboCroatian},
    Code{"sh", SystemLanguage::SerboCroatian}, Code{"sk", SystemLanguage::Slovak},
    Code{"sl", SystemLanguage::Slovenian},  Code{"es", SystemLanguage::Spanish},
    Code{"sv", SystemLanguage::Swedish},    Code{"th", SystemLanguage::Thai},
    Code{"tr", SystemLanguage::Turkish},    Code{"uk", SystemLanguage::Ukrainian},
    Code{"vi", SystemLanguage::Vietnamese},
};

// Reads the subtags from left to right: cn and sg set a provisional answer that a later hant can
// still overturn, while the other known tags return at once. "cn" gives Simplified, "hans-hk"
// returns Simplified before hk is seen, and an empty `rest` or unknown tags leave plain Chinese.
SystemLanguage Chinese(std::string_view rest) {
    // `rest` is what follows "zh": region and/or script subtags, lower case, separated by '_' or '-'.
    SystemLanguage found = SystemLanguage::Chinese;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find_first_of("_-", start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view tag = rest.substr(start, end - start);
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
        if (tag == "hans") return SystemLanguage::ChineseSimplified;  // the script beats any region
        if (tag == "cn" || tag == "sg") found = SystemLanguage::ChineseSimplified;
        // After the last tag `end` equals the size, so `start` goes one past it and the loop
        // stops.
        start = end + 1;
    }
    return found;
}

}  // namespace

const char* systemLanguageName(SystemLanguage language) {
    // Indexed by the enumerator's value, so the order must match SystemLanguage and the size must
    // grow with it.
    static constexpr std::array<const char*, 43> NAMES{
        "Afrikaans", "Arabic",     "Basque",    "Belarusian", "Bulgarian",     "Catalan", "Chinese",
        "Czech",     "Danish",     "Dutch",     "English",    "Estonian",      "Faroese", "Finnish",
        "French",    "German",     "Greek",     "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
        "Italian",   "Japanese",   "Korean",    "Latvian",    "Lithuanian",    "Norwegian", "Polish",
        "Portuguese", "Romanian",  "Russian",   "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
        "Swedish",   "Thai",       "Turkish",   "Ukrainian",  "Vietnamese",    "ChineseSimplified",
        "ChineseTraditional", "Unknown"};
    auto index = static_cast<size_t>(language);
    return index < NAMES.size() ? NAMES[index] : "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Surrounding blanks, then the encoding (".UTF-8") and the modifier ("@euro") go.
    while (!locale.empty() && (locale.front() == ' ' || locale.front() == '\t')) locale.remove_prefix(1);
    while (!locale.empty() && (locale.back() == ' ' || locale.back() == '\t' || locale.back() == '\n')) locale.remove_suffix(1);
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string name = Lower(locale);

    // The views below point into `name`, so it has to stay a local that outlives them.
    // "zh-Hant-TW" splits into "zh" and "hant-tw"; "ru" has no separator and leaves `rest` empty.
    const size_t split = name.find_first_of("_-");
    const std::string_view language = std::string_view(name).substr(0, split);
    const std::string_view rest = split == std::string::npos ? std::string_view{} : std::string_view(name).substr(split + 1);

    if (language == "zh") return Chinese(rest);
    // The match is on the whole subtag, so the three-letter "eng" doesn't match "en" and gives
    // Unknown, as does "c".
    for (const Code& c : CODES)
        if (c.code == language) return c.language;
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromLocales(std::span<const std::string> locales) {
    for (const std::string& locale : locales) {
        SystemLanguage language = LanguageFromLocale(locale);
        if (language != SystemLanguage::Unknown) return language;
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
