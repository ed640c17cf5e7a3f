// The privacy-policy date check. The device keeps the date of the newest policy version it knows
// ("PrivacyPolicy.LocalVersionDate", "dd.MM.yyyy"); Check() makes sure that date is at least the
// policy built into the game, then fetches the published policy page and reads its
// "<p>Last updated: dd.MM.yyyy</p>" paragraph. A newer published date is stored (the stored date
// never moves backwards) and reported as PrivacyUpdated; whoever listens decides what to tell the
// player (the consent dialog shows an update notice at the next start).
//
// Every added handler is called once per check, on the main thread, when the page load has ended:
//   - no connection, a timeout, a body over `maxPageSize`, an HTTP error or any status but 200:
//     NetworkError;
//   - a page without the paragraph: VersionNotFound;
//   - otherwise PrivacyUpdated or PrivacyNotChanged (same or older published date).
// A paragraph whose date is not in "dd.MM.yyyy" form ends the check with an error in the log: no
// handler is called and nothing is stored. Nothing but a newer date is ever stored by the load.
//
// The load is a routine hosted by this component: deactivating or destroying it drops the check.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/services/privacy_date.hpp"

namespace engine {
class HttpRequest;
class Preferences;
}  // namespace engine

class PrivacySync : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class ResponseCode : int {
        NetworkError = 0,
        VersionNotFound = 1,
        PrivacyUpdated = 2,
        PrivacyNotChanged = 3,
    };
    using ResponseHandler = std::function<void(ResponseCode)>;

    static constexpr const char* PREFERENCES_KEY = "PrivacyPolicy.LocalVersionDate";
    // The policy the game ships with.
    static constexpr PrivacyDate INTEGRATED_PRIVACY_DATE{25, 5, 2018};
    // Where the published policy lives unless the template says otherwise (the `url` setting).
    static constexpr const char* URL = "https://roomlock.example/";
    // What the page load looks for: the first match, capture 1 is the date; '.' stops at line ends.
    static constexpr const char* VERSION_PATTERN = "<p>Last updated: (.+)</p>";
    // Read in place of a missing stored date.
    static constexpr const char* STORED_DATE_DEFAULT = "01.01.2000";
    static constexpr float DEFAULT_TIMEOUT = 20.0f;
    static constexpr int DEFAULT_MAX_PAGE_SIZE = 1 << 20;

    // Settings (template fields).
    std::string url = URL;                      // the published policy page
    float timeout = DEFAULT_TIMEOUT;            // seconds for the whole exchange
    int maxPageSize = DEFAULT_MAX_PAGE_SIZE;    // bytes; a larger page is a NetworkError

    // Adds a handler; handlers accumulate and run in the order added. An empty one throws
    // std::invalid_argument("Handler can't be null.").
    void OnResponse(ResponseHandler handler);
    // Raises the stored date to the built-in one if it is older (saving the store), then starts the
    // page load. The object must be active.
    void Check();

    // The date text VERSION_PATTERN captures in `page` (greedy, within one line), or nothing.
    // Linear in the page size, whatever the page holds.
    static std::optional<std::string_view> FindVersion(std::string_view page);
    static const char* ResponseCodeName(ResponseCode code);

    // Page loads started and not yet ended.
    int runningChecks() const { return _runningChecks; }

private:
    engine::Routine LoadPage();
    // Nothing when the check must end without a result.
    std::optional<ResponseCode> Evaluate(const engine::HttpRequest& request, engine::Preferences& store);
    void Respond(ResponseCode code);

    // A shared do-nothing handler comes first, so the list is never empty.
    std::vector<ResponseHandler> _onResponseHandler{ResponseHandler([](ResponseCode) {})};
    int _runningChecks = 0;
};
