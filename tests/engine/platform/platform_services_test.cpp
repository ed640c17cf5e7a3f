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

TEST(DesktopPlatformServicesTest, LanguageComesFromThePreferredLocalesThenTheLocaleVariables) {
    LocaleEnvironment environment;
    // One object serves all three cases, so the language must be worked out from the environment
    // on each call and not kept from construction.
    DesktopPlatformServices services(std::filesystem::temp_directory_path());

    environment.Set({{"LANG", "uk_UA.UTF-8"}});
    EXPECT_EQ(services.systemLanguage(), SystemLanguage::Ukrainian);
    // "C" names no language, so Portuguese can only come from LC_ALL.
    environment.Set({{"LANG", "C"}, {"LC_ALL", "pt_BR.UTF-8"}});
    EXPECT_EQ(services.systemLanguage(), SystemLanguage::Portuguese);
    environment.Set({{"LANG", "POSIX"}});
    EXPECT_EQ(services.systemLanguage(), SystemLanguage::Unknown);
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
