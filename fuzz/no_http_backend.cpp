// The fuzzers never go online: the privacy page scan is fed its bytes directly, so the HTTP client
// that its component also holds gets no backend (the game links libcurl's, engine/platform/).
#include <memory>

#include "engine/platform/http_platform_backend.hpp"

namespace engine {

std::unique_ptr<HttpBackend> CreatePlatformHttpBackend() { return nullptr; }

}  // namespace engine
