/*
 * Derives a type's readable name from its runtime type information, without the enclosing scopes,
 * and keeps one string per type.
 */
#pragma once
// The unqualified class name of a type, for object names and log lines.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

inline std::string DemangledName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : info.name();
    // Only the part before '<' is searched, so scopes inside template arguments are kept:
    // game::A<x::B> gives A<x::B>.
    std::size_t template_start = full.find('<');
    std::string head = full.substr(0, template_start);
    std::size_t colon = head.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace game
