// HTTP for the game: world.GetSystem<HttpClient>().Get(url) returns a request that finishes later.
//
// The backend (libcurl on a worker thread on desktop) does the network work off the main thread;
// its answers wait in an inbox until the next frame's Input phase, where the requests finish, so
// everything that waits on one runs on the main thread. The client keeps each request alive until it
// finishes, so `Get(url)->OnCompleted(...)` works without holding the pointer.
//
// When the world (and so the client) goes away, running requests are aborted and the backend's
// threads joined; those requests never finish and their callbacks never run.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/http_backend.hpp"
#include "engine/net/http_request.hpp"
#include "engine/net/http_response.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class HttpClient : public System {
public:
    // Answers are handed out in the Input phase at this order.
    static constexpr int PHASE_ORDER = 1000;
    static constexpr const char* CANCELLED = "cancelled";

    explicit HttpClient(World& world);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. Bad options or an empty URL fail the request (at the next frame, like any answer).
    std::shared_ptr<HttpRequest> Get(std::string url, const HttpOptions& options = {});
    // Aborts a running request; it finishes at the next frame with the error CANCELLED.
    void Cancel(const std::shared_ptr<HttpRequest>& request);

    // Replaces the backend (the platform one is created on the first Get otherwise). Requests
    // running on the old backend are cancelled.
    void SetBackend(std::unique_ptr<HttpBackend> backend);

    // Requests started and not yet finished.
    std::size_t runningCount() const { return _running.size(); }
    // Answers that have arrived and will be handed out at the next frame.
    std::size_t arrivedCount() const;

private:
    struct Inbox {
        std::mutex mutex;
        std::vector<std::pair<std::uint64_t, HttpResponse>> answers;
        void Post(std::uint64_t id, HttpResponse response);
    };

    HttpBackend& backend();
    void Deliver();
    void CancelAll();

    World& _world;
    int _hook = 0;
    std::uint64_t _nextId = 1;
    std::unique_ptr<HttpBackend> _backend;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    std::unordered_map<std::uint64_t, std::shared_ptr<HttpRequest>> _running;
    std::vector<std::uint64_t> _cancelled;  // finish with CANCELLED at the next frame
};

}  // namespace engine
