#pragma once
// A stable full type name per class: the C++ name with "::" written as ".", as the game's object
// names and error messages spell types ("Battle.CharacterBase", "TimeEventManager").

#include <string>
#include <typeinfo>

namespace engine {

std::string demangled_type_name(const std::type_info& info);

template <class T>
const std::string& type_name() {
  static const std::string name = demangled_type_name(typeid(T));
  return name;
}

}  // namespace engine
