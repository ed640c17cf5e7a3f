// One HTTP GET in flight. Finishes on the main thread, during World::Step (never inside Get), so a
// routine or a callback waiting on it resumes on the main thread. Error() is the network error of
// the response (empty for any answer from the server, 404 included).
#pragma once

#include <string>
#include <utility>

#include "engine/core/async_operation.hpp"
#include "engine/net/http_response.hpp"

namespace engine {

class HttpRequest : public AsyncOperation {
public:
    explicit HttpRequest(std::string url) : _url(std::move(url)) {}

    const std::string& url() const { return _url; }
    // Meaningful once IsDone().
    const HttpResponse& response() const { return _response; }
    int status() const { return _response.status; }
    const std::string& body() const { return _response.body; }
    // Done, no network error, and a 2xx status.
    bool succeeded() const { return IsDone() && _response.ok(); }

private:
    friend class HttpClient;
    void Complete(HttpResponse response) {
        _response = std::move(response);
        Finish(_response.error);
    }

    std::string _url;
    HttpResponse _response;
};

}  // namespace engine
