#include "game/services/privacy_sync.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"

namespace {

constexpr std::string_view VERSION_OPEN = "<p>Last updated: ";
constexpr std::string_view VERSION_CLOSE = "</p>";
constexpr float MAX_CONNECT_TIMEOUT = 10.0f;

// Text from the page or the store, fit for one log line: control bytes shown as '?', long text cut.
std::string Quoted(std::string_view text) {
    constexpr size_t LIMIT = 40;
    std::string out = "'";
    for (char c : text.substr(0, LIMIT)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (text.size() > LIMIT) out += "...";
    return out + "'";
}

// The stored date, or nothing (with an error in the log) when what is stored is not a date.
std::optional<PrivacyDate> ReadStoredDate(const engine::Preferences& store) {
    const std::string text = store.GetString(PrivacySync::PREFERENCES_KEY, PrivacySync::STORED_DATE_DEFAULT);
    std::optional<PrivacyDate> date = PrivacyDate::Parse(text);
    if (!date)
        engine::Log::Error("Privacy policy: the stored date " + Quoted(text) +
                           " is not in dd.MM.yyyy form; the built-in policy date replaces it");
    return date;
}

// Counts a page load while its routine frame lives (also when the routine is stopped).
struct RunningCheck {
    explicit RunningCheck(int& count) : _count(count) { ++_count; }
    ~RunningCheck() { --_count; }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;

private:
    int& _count;
};

}  // namespace

void PrivacySync::OnResponse(ResponseHandler handler) {
    if (!handler) throw std::invalid_argument("Handler can't be null.");
    _onResponseHandler.push_back(std::move(handler));
}

void PrivacySync::Check() {
    engine::Preferences& store = world().GetSystem<engine::Preferences>();
    std::optional<PrivacyDate> stored = ReadStoredDate(store);
    if (!stored || *stored < INTEGRATED_PRIVACY_DATE) {
        store.SetString(PREFERENCES_KEY, INTEGRATED_PRIVACY_DATE.ToString());
        store.Flush();
    }
    engine::StartRoutine(*this, LoadPage());
}

engine::Routine PrivacySync::LoadPage() {
    RunningCheck running(_runningChecks);
    engine::HttpOptions options;
    options.totalTimeout = timeout;
    options.connectTimeout = std::min(timeout, MAX_CONNECT_TIMEOUT);
    // A negative size would wrap to a huge cap; 0 is refused by the client with a clear message.
    options.maxBodySize = static_cast<size_t>(std::max(0, maxPageSize));

    std::shared_ptr<engine::HttpRequest> request = world().GetSystem<engine::HttpClient>().Get(url, options);
    co_await request;

    std::optional<ResponseCode> code = Evaluate(*request, world().GetSystem<engine::Preferences>());
    if (code) Respond(*code);
}

std::optional<PrivacySync::ResponseCode> PrivacySync::Evaluate(const engine::HttpRequest& request,
                                                               engine::Preferences& store) {
    if (!request.Error().empty()) {
        engine::Log::Info("Privacy policy: the page could not be loaded: " + request.Error());
        return ResponseCode::NetworkError;
    }
    if (request.status() != 200) {
        engine::Log::Info("Privacy policy: the page answered with status " + std::to_string(request.status()));
        return ResponseCode::NetworkError;
    }
    std::optional<std::string_view> version = FindVersion(request.body());
    if (!version) {
        engine::Log::Info("Privacy policy: the page has no \"Last updated\" paragraph");
        return ResponseCode::VersionNotFound;
    }

    std::optional<PrivacyDate> published = PrivacyDate::Parse(*version);
    if (!published) {
        engine::Log::Error("Privacy policy: the published date " + Quoted(*version) + " is not in dd.MM.yyyy form");
        return std::nullopt;
    }
    if (ReadStoredDate(store).value_or(INTEGRATED_PRIVACY_DATE) < *published) {
        store.SetString(PREFERENCES_KEY, *version);
        store.Flush();
        return ResponseCode::PrivacyUpdated;
    }
    return ResponseCode::PrivacyNotChanged;
}

void PrivacySync::Respond(ResponseCode code) {
    // Handlers added by a handler wait for the next check.
    const std::vector<ResponseHandler> handlers = _onResponseHandler;
    for (const ResponseHandler& handler : handlers) handler(code);
}

std::optional<std::string_view> PrivacySync::FindVersion(std::string_view page) {
    size_t from = 0;
    while (true) {
        const size_t open = page.find(VERSION_OPEN, from);
        if (open == std::string_view::npos) return std::nullopt;
        const size_t textStart = open + VERSION_OPEN.size();
        size_t lineEnd = page.find_first_of("\r\n", textStart);
        if (lineEnd == std::string_view::npos) lineEnd = page.size();
        const std::string_view rest = page.substr(textStart, lineEnd - textStart);
        // Greedy: the capture runs to the last closing tag of the line, and holds at least one byte.
        const size_t close = rest.rfind(VERSION_CLOSE);
        if (close != std::string_view::npos && close > 0) return rest.substr(0, close);
        // A later opening on the same line sees a part of the same rest: it cannot match either.
        from = lineEnd;
    }
}

const char* PrivacySync::ResponseCodeName(ResponseCode code) {
    switch (code) {
        case ResponseCode::NetworkError: return "NetworkError";
        case ResponseCode::VersionNotFound: return "VersionNotFound";
        case ResponseCode::PrivacyUpdated: return "PrivacyUpdated";
        case ResponseCode::PrivacyNotChanged: return "PrivacyNotChanged";
    }
    return "unknown";
}

ROOMLOCK_REGISTER_COMPONENT(PrivacySync, [](auto& t) {
    t.Field("url", &PrivacySync::url);
    t.Field("timeout", &PrivacySync::timeout);
    t.Field("maxPageSize", &PrivacySync::maxPageSize);
    t.Method("Check", &PrivacySync::Check);
});
