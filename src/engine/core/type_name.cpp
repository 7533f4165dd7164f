/*
 * Demangles a type's name and rewrites each "::" as a dot, falling back to the raw name if
 * demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string demangled_type_name(const std::type_info& info) {
  int status = 0;
  // The demangler returns a malloc'd buffer, so the pointer must release it with free, not delete.
  std::unique_ptr<char, void (*)(void*)> raw(
      abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && raw) ? std::string(raw.get()) : std::string(info.name());
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(name[i]);
    }
  }
  return out;
}

}  // namespace engine
