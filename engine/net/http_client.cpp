/*
 * Runs GET requests on a backend that answers from any thread, and finishes them on the thread
 * that steps the world. Get gives each request an id and files it in _running; the backend's
 * completion posts the answer under that id to the mutex-guarded inbox, and Deliver, hooked into
 * the frame, matches it back and completes the request. Cancellations and rejected options also
 * wait for Deliver, so no request finishes inside the call that started or cancelled it.
 */
#include "engine/net/http_client.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/platform/http_platform_backend.hpp"

namespace engine {

std::string HttpOptions::Validate() const {
    // The isfinite test also catches NaN, which the <= 0 test alone would let through because
    // comparisons with NaN are false.
    if (!std::isfinite(connectTimeout) || connectTimeout <= 0) return "the connect timeout must be a positive number of seconds";
    if (!std::isfinite(totalTimeout) || totalTimeout <= 0) return "the total timeout must be a positive number of seconds";
    if (maxBodySize == 0) return "the maximum body size must be at least one byte";
    return {};
}

void HttpClient::Inbox::Post(std::uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex);
    answers.emplace_back(id, std::move(response));
}

HttpClient::HttpClient(World& world) : _world(world) {
    _hook = _world.AddPhaseHook(FramePhase::Input, PHASE_ORDER, [this] { Deliver(); });
}

HttpClient::~HttpClient() {
    // The hook captures this, so it has to go before the members that Deliver uses.
    _world.RemovePhaseHook(_hook);
    if (_backend) _backend->Shutdown();
    _running.clear();
}

HttpBackend& HttpClient::backend() {
    if (!_backend) _backend = CreatePlatformHttpBackend();
    return *_backend;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>(url);
    const std::uint64_t id = _nextId++;
    _running.emplace(id, request);

    std::string problem = options.Validate();
    if (problem.empty() && url.empty()) problem = "the URL is empty";
    if (!problem.empty()) {
        Log::Warning("HTTP GET '" + url + "' not sent: " + problem);
        _inbox->Post(id, HttpResponse{"not sent: " + problem, 0, {}});
        return request;
    }
    // The completion shares ownership of the inbox and does not capture the client, so a late
    // answer still has a live place to land.
    backend().Start(HttpJob{id, std::move(url), options},
                    [inbox = _inbox, id](HttpResponse response) { inbox->Post(id, std::move(response)); });
    return request;
}

void HttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
    if (!request || request->IsDone()) return;
    for (auto& [id, running] : _running) {
        if (running != request) continue;
        if (_backend) _backend->Cancel(id);
        // An answer may already wait in the inbox; Deliver hands out cancellations first, so the
        // request ends cancelled whatever the backend does.
        _cancelled.push_back(id);
        return;
    }
}

void HttpClient::SetBackend(std::unique_ptr<HttpBackend> backend) {
    // Ids are not reused, so an answer from the old backend cannot finish a request started on the
    // new one.
    CancelAll();
    if (_backend) _backend->Shutdown();
    _backend = std::move(backend);
}

void HttpClient::CancelAll() {
    for (auto& [id, request] : _running) {
        if (_backend) _backend->Cancel(id);
        _cancelled.push_back(id);
    }
}

std::size_t HttpClient::arrivedCount() const {
    std::lock_guard lock(_inbox->mutex);
    return _inbox->answers.size() + _cancelled.size();
}

void HttpClient::Deliver() {
    std::vector<std::pair<std::uint64_t, HttpResponse>> answers;
    {
        // Swapping under the lock lets the callbacks run without it; a callback that calls
        // arrivedCount, or Get with an empty URL, locks the same mutex again.
        std::lock_guard lock(_inbox->mutex);
        answers.swap(_inbox->answers);
    }
    std::vector<std::uint64_t> cancelled;
    cancelled.swap(_cancelled);
    if (answers.empty() && cancelled.empty()) return;

    auto finish = [this](std::uint64_t id, HttpResponse response) {
        auto it = _running.find(id);
        if (it == _running.end()) return;  // cancelled earlier, or answered twice
        std::shared_ptr<HttpRequest> request = std::move(it->second);
        // Erased before Complete, because a callback may call Get and change the map; the local
        // pointer keeps the request alive meanwhile.
        _running.erase(it);
        World::Guard(nullptr, "HTTP request callback", [&] { request->Complete(std::move(response)); });
    };
    // Cancellations win over answers that raced them.
    for (std::uint64_t id : cancelled) finish(id, HttpResponse{CANCELLED, 0, {}});
    for (auto& [id, response] : answers) finish(id, std::move(response));
}

}  // namespace engine
