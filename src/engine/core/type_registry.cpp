/*
 * Keeps one process-wide list of registered classes and answers lookups by name or by runtime type
 * with a linear scan. Adding, getting and invoking all go through find(), then call the functions
 * stored in the entry it returns. Each registration also records the current install run under its
 * name.
 */
#include "engine/core/type_registry.h"

#include <deque>
#include <map>

#include "engine/base/log.h"
#include "engine/core/install_run.h"

namespace engine {

namespace {
std::deque<TypeRegistry::Entry>& entries() {
  // Builders and callers of find() hold pointers to entries, and a deque's emplace_back leaves
  // those valid where a growing vector would move them.
  static std::deque<TypeRegistry::Entry> list;  // stable addresses
  return list;
}
// The start-up run of each name's latest registration.
std::map<std::string, uint64_t, std::less<>>& registration_runs() {
  static std::map<std::string, uint64_t, std::less<>> runs;
  return runs;
}
}  // namespace

uint64_t type_registration_run(std::string_view name) {
  // The transparent comparator lets a string_view be looked up without building a string. A name
  // never registered gives 0.
  const auto it = registration_runs().find(name);
  return it == registration_runs().end() ? 0 : it->second;
}

TypeRegistry::Entry& TypeRegistry::entry_for(const std::string& name, std::type_index type) {
  registration_runs()[name] = current_install_run();
  for (Entry& e : entries()) {
    if (e.name == name) {
      // A repeated name is rebound to the new type in place, so earlier pointers to the entry see
      // the change.
      e.type = type;
      return e;
    }
  }
  // A new entry has no add or get function yet; TypeRegistry::add fills both in right after this
  // returns.
  Entry& e = entries().emplace_back();
  e.name = name;
  e.type = type;
  return e;
}

const TypeRegistry::Entry* TypeRegistry::find(std::string_view name) {
  for (const Entry& e : entries()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::find(const std::type_info& type) {
  for (const Entry& e : entries()) {
    // Matches the exact class only: an object of an unregistered subclass is not found through its
    // registered base. A class registered under two names resolves to the earlier entry.
    if (e.type == std::type_index(type)) return &e;
  }
  return nullptr;
}

std::string TypeRegistry::name_of(const Component& c) {
  const Entry* e = find(typeid(c));
  return e ? e->name : std::string();
}

Component* TypeRegistry::add_component_by_name(SceneObject& obj, std::string_view name) {
  const Entry* e = find(name);
  if (!e) {
    log::error("TypeRegistry: no class named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return e->add(obj);
}

Component* TypeRegistry::get_component_by_name(const SceneObject& obj, std::string_view name) {
  const Entry* e = find(name);
  return e ? e->get(obj) : nullptr;
}

bool TypeRegistry::has_method(std::string_view type, std::string_view method) {
  const Entry* e = find(type);
  if (!e) return false;
  for (const auto& m : e->methods) {
    if (m.first == method) return true;
  }
  return false;
}

bool TypeRegistry::invoke(Component& c, std::string_view method, std::span<const Value> args) {
  const Entry* e = find(typeid(c));
  if (!e) {
    log::error("TypeRegistry: invoke on an unregistered class");
    return false;
  }
  for (const auto& m : e->methods) {
    if (m.first != method) continue;
    // The invoker checks the count and converts every argument before calling, so on false the
    // method has not run. The method's own return value is discarded.
    if (m.second(c, args)) return true;
    log::error("TypeRegistry: " + e->name + "." + std::string(method) +
               " does not take these arguments");
    return false;
  }
  log::error("TypeRegistry: " + e->name + " has no method " + std::string(method));
  return false;
}

}  // namespace engine
