// Readable C++ type names for messages ("engine::Camera", or just "Camera").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The demangled name, with namespaces ("engine::AssetRef<engine::Template>").
std::string DemangledName(const std::type_info& type);
// The demangled name without the namespaces of the outermost type ("AssetRef<engine::Template>").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
