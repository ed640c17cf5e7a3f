/*
 * Turns a std::type_info into readable text by demangling it where the C++ ABI offers that, and
 * optionally cuts the leading namespaces.
 */
#include "engine/reflect/type_name.hpp"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace engine {

std::string DemangledName(const std::type_info& type) {
#if defined(__GNUG__) || defined(__clang__)
    int status = 0;
    // The demangler returns a malloc'ed buffer, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name) return name.get();
#endif
    return type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = DemangledName(type);
    // The last "::" outside template arguments ends the namespaces.
    int depth = 0;
    // For "engine::AssetRef<engine::Template>" cut ends at 8; the inner "::" lies at depth 1 and
    // is passed over.
    size_t cut = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace engine
