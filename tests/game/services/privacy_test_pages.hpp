// Shared by the privacy tests: a loopback server that publishes policy pages, and a way to run one
// check on a world until it has ended.
#pragma once

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/net/loopback_server.hpp"
#include "engine/scene/world.hpp"
#include "game/services/privacy_sync.hpp"

// Answers print by name in test failures.
inline void PrintTo(PrivacySync::ResponseCode code, std::ostream* out) { *out << PrivacySync::ResponseCodeName(code); }

namespace privacy_test {

using test::LoopbackServer;

// A policy page as a web site would publish it, with the paragraph the check reads.
inline std::string PolicyPage(const std::string& date) {
    return "<!DOCTYPE html>\n<html><body>\n<h1>Privacy Policy</h1>\n<p>Last updated: " + date +
           "</p>\n<p>We keep what the game needs.</p>\n</body></html>\n";
}

//   /dated/<text>  a policy page whose paragraph holds <text>
//   /plain         a page without the paragraph
//   /missing 404, /broken 500, /no-content 204, /moved 301 to /dated/01.03.2024
//   /huge          a 2000-byte policy page
//   /minified      a policy page of 900 000 bytes on one line, the paragraph near its end
//   /hang          never answers
inline std::optional<std::string> RoutePolicy(const std::string& path) {
    if (path.starts_with("/dated/")) return LoopbackServer::Response(200, "OK", PolicyPage(path.substr(7)));
    if (path == "/plain") return LoopbackServer::Response(200, "OK", "<html><body><p>Welcome</p></body></html>");
    if (path == "/missing") return LoopbackServer::Response(404, "Not Found", PolicyPage("01.03.2024"));
    if (path == "/broken") return LoopbackServer::Response(500, "Internal Server Error", PolicyPage("01.03.2024"));
    if (path == "/no-content") return LoopbackServer::Response(204, "No Content", "");
    if (path == "/moved") return LoopbackServer::Response(301, "Moved", "", "Location: /dated/01.03.2024\r\n");
    if (path == "/huge") {
        std::string page = PolicyPage("01.03.2024");
        page.resize(2000, ' ');
        return LoopbackServer::Response(200, "OK", page);
    }
    if (path == "/minified") {
        std::string page = "<html><body>" + std::string(900000, 'x') + "<p>Last updated: 01.03.2024</p></body></html>";
        return LoopbackServer::Response(200, "OK", page);
    }
    if (path == "/hang") return std::nullopt;
    return LoopbackServer::Response(404, "Not Found", "");
}

// A proxy from the environment would swallow loopback traffic.
inline void BypassProxies() {
    setenv("NO_PROXY", "127.0.0.1", 1);
    setenv("no_proxy", "127.0.0.1", 1);
}

// Steps frames until no page load of `sync` is running (about five seconds of real time at most).
inline bool StepUntilChecked(engine::World& world, const PrivacySync& sync) {
    return LoopbackServer::WaitFor([&] {
        world.Step(1.0f / 60.0f);
        return sync.runningChecks() == 0;
    });
}

// Adds a PrivacySync reading `url`, with a handler that records every answer.
inline PrivacySync& AddPrivacySync(engine::World& world, const std::string& url,
                                   std::vector<PrivacySync::ResponseCode>& answers) {
    PrivacySync& sync = world.CreateObject("PrivacySync").AddComponent<PrivacySync>();
    sync.url = url;
    sync.OnResponse([&answers](PrivacySync::ResponseCode code) { answers.push_back(code); });
    return sync;
}

}  // namespace privacy_test
