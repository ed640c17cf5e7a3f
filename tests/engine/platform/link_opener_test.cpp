// Only web, mail and store links reach the system; everything else is refused and logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/link_opener_recording.hpp"
#include "engine/platform/platform_services_desktop.hpp"

using namespace engine;

namespace {

// Tests which links get past the check in Open and in what form they are passed on.
// RecordingLinkOpener keeps the links it would have opened in `opened`, so nothing is launched,
// and LogCapture shows whether a warning was written. Accepted links must arrive trimmed and log
// nothing; refused ones must leave `opened` empty and log a warning. The last test sends links
// through DesktopPlatformServices to show that the same check applies there.
TEST(LinkOpenerTest, WebMailAndStoreLinksAreOpenedTrimmed) {
    struct Case {
        const char* link;
        const char* opened;
    };
    // Only outer whitespace goes. The scheme matches in any letter case, but the link is passed on
    // with its case unchanged.
    const std::vector<Case> cases{
        {"https://example.com/privacy", "https://example.com/privacy"},
        {"http://example.com", "http://example.com"},
        {"HTTPS://EXAMPLE.COM/A", "HTTPS://EXAMPLE.COM/A"},
        {"  https://example.com/x  ", "https://example.com/x"},
        {"\thttp://example.com\n", "http://example.com"},
        {"mailto:help@example.com?subject=Hi", "mailto:help@example.com?subject=Hi"},
        {"MailTo:help@example.com", "MailTo:help@example.com"},
        {"market://details?id=com.example.game", "market://details?id=com.example.game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // `opened` collects links, so each case needs a new opener for the exact comparison below.
        RecordingLinkOpener opener;
        LogCapture log(LogLevel::Warning);
        EXPECT_TRUE(opener.Open(c.link));
        EXPECT_EQ(opener.opened, std::vector<std::string>{c.opened});
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(LinkOpenerTest, OtherLinksAreRefusedAndLogged) {
    const std::vector<const char*> refused{
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "javascript:alert(1)",
        "  JavaScript:alert(1)",
        "data:text/html,<b>hi</b>",
        "intent://scan#Intent;end",
        "ftp://example.com",
        "httpx://example.com",
        "https//example.com",
        "http:example.com",
        "https://",
        "https:///etc/passwd",
        "mailto:",
        "market:",
        "https://exa mple.com",
        "https://example.com/\nxterm",
        "/usr/bin/xterm",
        "xterm -e sh",
        "sh -c 'rm -rf ~'",
        "",
        "   ",
    };
    for (const char* link : refused) {
        SCOPED_TRACE(link);
        RecordingLinkOpener opener;
        LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(opener.Open(link));
        EXPECT_TRUE(opener.opened.empty());
        EXPECT_TRUE(log.Contains("Link not opened"));
    }
}

TEST(LinkOpenerTest, SystemFailureIsReportedAndLogged) {
    RecordingLinkOpener opener;
    // Makes the opener report failure for a link that passes the check, so the log must carry the
    // other message and not "Link not opened".
    opener.succeed = false;
    LogCapture log(LogLevel::Warning);
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("could not be opened"));
}

TEST(LinkOpenerTest, DesktopServicesOpenLinksThroughTheInjectedOpener) {
    auto owned = std::make_unique<RecordingLinkOpener>();
    // Taken before the move below, which hands over the pointer and leaves the object where it is.
    // The reference is good for as long as the services keep their opener.
    RecordingLinkOpener& opener = *owned;
    DesktopPlatformServices services(std::filesystem::temp_directory_path(), std::move(owned));
    EXPECT_TRUE(services.OpenLink(" market://details?id=x"));
    EXPECT_FALSE(services.OpenLink("file:///etc/passwd"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"market://details?id=x"});
}

}  // namespace
