/*
 * Appends analytics events to a local file, one JSON object per line. LogEvent stamps the event
 * with the clock and user id, FormatLine turns it into text, and Append writes it and repairs a
 * line that an earlier write left unfinished. Events are dropped while collection is off or when
 * no folder was given. The dependency check is simulated: a worker thread passes the configured
 * status to the callback, and the destructor waits for such workers.
 */
#include "game/services/analytics_local_sdk.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace Game::Services {

namespace {

using Json = nlohmann::ordered_json;

// The type is written beside the value, so a double that had to become null can still be told from
// a missing value. The ordered JSON type keeps the keys in the order they are set here.
Json ParameterJson(const AnalyticsParameter& parameter) {
    Json out;
    out["name"] = parameter.name;
    if (auto* l = std::get_if<std::int64_t>(&parameter.value)) {
        out["type"] = "long";
        out["value"] = *l;
    } else if (auto* d = std::get_if<double>(&parameter.value)) {
        out["type"] = "double";
        // JSON has no notation for NaN or infinity.
        if (std::isfinite(*d))
            out["value"] = *d;
        else
            out["value"] = nullptr;
    } else {
        out["type"] = "string";
        out["value"] = std::get<std::string>(parameter.value);
    }
    return out;
}

// Whether the file exists, is not empty and does not end with a newline: a line cut short.
bool EndsInCutLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    // Zero is an empty file and -1 a failed seek; neither has a last byte to look at.
    if (in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return in && last != '\n';
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

LocalAnalyticsSdk::LocalAnalyticsSdk(Options options)
    : _status(options.status), _clock(std::move(options.clock)) {
    // An empty folder leaves the path empty, which Append takes as the sign to write nothing.
    if (!options.folder.empty()) _file = options.folder / FILE_NAME;
    if (!_clock) _clock = [] { return std::chrono::system_clock::now(); };
}

LocalAnalyticsSdk::~LocalAnalyticsSdk() { WaitForChecks(); }

void LocalAnalyticsSdk::CheckAndFixDependenciesAsync(DependencyAnswer answer) {
    // The status is copied into the worker, so the thread reads no member of this object. The
    // answer therefore runs off the caller's thread and must do its own handover.
    _checks.emplace_back([status = _status, answer = std::move(answer)] {
        if (answer) answer(status);
    });
}

void LocalAnalyticsSdk::WaitForChecks() {
    for (auto& check : _checks)
        if (check.joinable()) check.join();
    _checks.clear();
}

void LocalAnalyticsSdk::LogEvent(std::string_view name) { LogEvent(name, {}); }

void LocalAnalyticsSdk::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collectionEnabled) return;
    Append(name, FormatLine(name, parameters, _clock(), _userId));
}

std::string LocalAnalyticsSdk::FormatTimestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // Rounds down and not towards zero, so times before 1970 work too: one millisecond before the
    // epoch is day -1 plus 86399999 ms, written as 1969-12-31T23:59:59.999Z.
    const auto ms = floor<milliseconds>(when);
    const auto day = floor<days>(ms);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{ms - day};
    std::ostringstream out;
    out << std::setfill('0') << std::setw(4) << static_cast<int>(date.year()) << '-' << std::setw(2)
        << static_cast<unsigned>(date.month()) << '-' << std::setw(2) << static_cast<unsigned>(date.day()) << 'T'
        << std::setw(2) << clock.hours().count() << ':' << std::setw(2) << clock.minutes().count() << ':'
        << std::setw(2) << clock.seconds().count() << '.' << std::setw(3) << clock.subseconds().count() << 'Z';
    return out.str();
}

std::string LocalAnalyticsSdk::FormatLine(std::string_view name, const std::vector<AnalyticsParameter>& parameters,
                                          std::chrono::system_clock::time_point when, std::string_view userId) {
    Json line;
    line["event"] = std::string(name);
    line["parameters"] = Json::array();
    for (const auto& parameter : parameters) line["parameters"].push_back(ParameterJson(parameter));
    line["timestamp"] = FormatTimestamp(when);
    line["userId"] = std::string(userId);
    // The strict dump throws on text that is not valid UTF-8. The event is then written with
    // replacement characters and not lost, and the name in the warning is dumped the same way
    // because it may be the bad text itself.
    try {
        return line.dump();
    } catch (const Json::type_error&) {
        engine::Log::Warning("Analytics event " + Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace) +
                             " holds text that is not UTF-8; the bad bytes are written as U+FFFD");
        return line.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void LocalAnalyticsSdk::Append(std::string_view name, const std::string& line) {
    if (_file.empty()) {
        // Warns once per SDK object, not once per event.
        if (!_warnedNoFolder) engine::Log::Warning("Analytics events are not written: no data folder");
        _warnedNoFolder = true;
        return;
    }
    std::string bytes;
    // Closes a cut line with a newline first, so the new event starts on a line of its own and
    // only the damaged one is unreadable. The check opens the file, so it is skipped after a
    // successful write.
    if (!_tailChecked && EndsInCutLine(_file)) bytes += '\n';
    bytes += line;
    bytes += '\n';

    std::FILE* file = std::fopen(_file.c_str(), "ab");
    if (!file) {
        engine::Log::Error("Analytics event " + std::string(name) + " not written to " + _file.string() + ": " +
                           ErrnoText(errno));
        return;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved at once, because the flush and close below can overwrite errno.
    int error = ok ? 0 : errno;
    // Output is buffered, so a full disk may show only at the flush or the close. Both are
    // checked, and the first error is the one logged.
    if (std::fflush(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        engine::Log::Error("Analytics event " + std::string(name) + " not written to " + _file.string() + ": " +
                           ErrnoText(error));
        _tailChecked = false;  // part of the line may have reached the file: check again next time
        return;
    }
    _tailChecked = true;
}

}  // namespace Game::Services
