// PlatformServices on desktop, through SDL: the messages locale (LC_ALL, LC_MESSAGES, LANG, else SDL's
// preferred locales), the
// display's dots per inch, the screen saver; links go to the system's default program.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/link_opener.hpp"
#include "engine/platform/platform_services.hpp"

namespace engine {

class DesktopPlatformServices final : public PlatformServices {
public:
    // A desktop monitor's usual density, used when the display does not report one (or there is none).
    static constexpr float FALLBACK_DPI = 160.0f;

    // `dataFolder` holds the device id file. Without an opener, links go to SDL (SdlLinkOpener).
    explicit DesktopPlatformServices(std::filesystem::path dataFolder, std::unique_ptr<LinkOpener> opener = nullptr);

    SystemLanguage systemLanguage() override;
    const std::string& deviceId() override;
    std::string applicationVersion() const override;
    bool OpenLink(std::string_view link) override;
    float screenDpi() override;
    void KeepScreenOn() override;

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<LinkOpener> _opener;
    std::optional<std::string> _deviceId;
};

}  // namespace engine
