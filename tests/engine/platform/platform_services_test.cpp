// The desktop platform services outside any window: language from the environment, the version,
// the density fallback and the quit flag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "engine/platform/platform_services_desktop.hpp"

using namespace engine;

namespace {

// Sets locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment {
public:
    // Stores nullopt for a variable that isn't set, so that the destructor can tell it from one
    // set to an empty text.
    LocaleEnvironment() {
        for (const char* name : NAMES)
            if (const char* value = std::getenv(name)) _saved[name] = value;
            else _saved[name] = std::nullopt;
    }
    // Variables that were unset are removed again and not set to "". setenv copies its text, so
    // _saved may go away afterwards.
    ~LocaleEnvironment() {
        for (auto& [name, value] : _saved)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }
    // Clears all four names first, so the locale of the machine running the tests can't leak into
    // a case. The values must not be null.
    void Set(std::map<std::string, const char*> values) {
        for (const char* name : NAMES) unsetenv(name);
        for (auto& [name, value] : values) setenv(name.c_str(), value, 1);
    }

private:
    // Only these names are saved and restored. A test that sets another variable must add it here,
    // or the value stays set for later tests.
    static constexpr const char* NAMES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(DesktopPlatformServicesTest, LanguageFollowsTheLocaleVariablesInPosixOrder) {
    LocaleEnvironment environment;
    DesktopPlatformServices services(std::filesystem::temp_directory_path());
    struct Case {
        std::map<std::string, const char*> variables;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {{{"LANG", "uk_UA.UTF-8"}}, SystemLanguage::Ukrainian},
        {{{"LANG", "C"}, {"LC_ALL", "pt_BR.UTF-8"}}, SystemLanguage::Portuguese},
        // LC_ALL beats LANG even when LANG names a language (SDL alone would take LANG).
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "fr_FR"}}, SystemLanguage::French},
        // An empty variable counts as unset; "C" decides as it is (no language).
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, SystemLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, SystemLanguage::Unknown},
        {{{"LANG", "POSIX"}}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        environment.Set(c.variables);
        EXPECT_EQ(services.systemLanguage(), c.expected)
            << "LC_ALL=" << (std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "(unset)")
            << " LC_MESSAGES=" << (std::getenv("LC_MESSAGES") ? std::getenv("LC_MESSAGES") : "(unset)")
            << " LANG=" << (std::getenv("LANG") ? std::getenv("LANG") : "(unset)");
    }
}

TEST(DesktopPlatformServicesTest, VersionDensityAndQuitFlag) {
    DesktopPlatformServices services(std::filesystem::temp_directory_path());
    EXPECT_EQ(services.applicationVersion(), ROOMLOCK_VERSION);
    // regex_match needs the whole text to fit, so "1.2.3" passes while "1.2" or "1.2.3-beta"
    // fails.
    EXPECT_TRUE(std::regex_match(services.applicationVersion(), std::regex(R"(\d+\.\d+\.\d+)")));
    EXPECT_EQ(services.screenDpi(), DesktopPlatformServices::FALLBACK_DPI) << "no display in tests";
    services.KeepScreenOn();  // harmless without a display

    // The quit flag is used through the base class, the way code that doesn't know the platform
    // would reach it.
    PlatformServices& base = services;
    EXPECT_FALSE(base.quitRequested());
    base.RequestQuit();
    EXPECT_TRUE(base.quitRequested());
}

}  // namespace
