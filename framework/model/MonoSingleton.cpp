/*
 * Demangles a type's runtime name and keeps what follows the last "::", so QMModel::Foo gives Foo.
 */
#include "framework/model/MonoSingleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace QMModel {

std::string SimpleTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace QMModel
