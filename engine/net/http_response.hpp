// What an HTTP request ends with, and the limits it runs under.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct HttpOptions {
    float connectTimeout = 10.0f;         // seconds to establish the connection (name lookup included)
    float totalTimeout = 30.0f;           // seconds for the whole exchange, connection included
    std::size_t maxBodySize = 1u << 20;   // bytes; a larger body fails the request and is dropped

    // Empty when usable, else why not (timeouts must be positive and finite, the cap positive).
    std::string Validate() const;
};

struct HttpResponse {
    // Empty unless the exchange itself failed: no connection, a timeout, a body over the cap, too
    // many redirects, a refused scheme, a TLS failure, cancellation. Then status is 0 and body empty.
    std::string error;
    // The server's status code (200, 404, ...). An HTTP error status is not a network error.
    int status = 0;
    std::string body;

    // The exchange worked and the server answered with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace engine
