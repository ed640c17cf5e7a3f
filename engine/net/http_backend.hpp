// The part of HTTP that does the talking. HttpClient hands it one request at a time and takes the
// answer back on whatever thread the backend uses; HttpClient alone moves answers to the main thread.
// The platform provides the real one (engine/platform/http_platform_backend.hpp); tests and game
// tests can plug in their own with HttpClient::SetBackend.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/http_response.hpp"

namespace engine {

struct HttpJob {
    std::uint64_t id = 0;
    std::string url;
    HttpOptions options;
};

class HttpBackend {
public:
    // May be called on any thread, at most once per job, and never after Shutdown has returned.
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpBackend() = default;
    // Starts a GET. Must not block on the network. The completion may run before Start returns.
    virtual void Start(HttpJob job, Completion done) = 0;
    // Drops a job started earlier; its completion may still arrive (the client ignores it).
    virtual void Cancel(std::uint64_t id) = 0;
    // Aborts everything still running and waits for the backend's threads; afterwards no completion runs.
    virtual void Shutdown() = 0;
};

}  // namespace engine
