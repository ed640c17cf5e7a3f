// The HTTP backend this platform uses: libcurl on a worker thread (engine/platform/curl_http_backend.cpp).
// An Android build links its own definition of this function.
#pragma once

#include <memory>

#include "engine/net/http_backend.hpp"

namespace engine {

// Call on the main thread (the first call initialises the HTTP library for the whole process).
std::unique_ptr<HttpBackend> CreatePlatformHttpBackend();

}  // namespace engine
