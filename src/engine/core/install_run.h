#pragma once
// The start-up runs (`engine::HookInstallRun`, engine/core/hook.h) as registries other than the
// hooks' note them: which composition of the program registered a class by name.

#include <cstdint>
#include <string_view>

namespace engine {

// The number of the start-up run standing now (0 for none). Runs are numbered in the order they
// start, so a run started within another has a higher number: the entries one composition (and
// the runs inside it) made carry its number or a higher one.
uint64_t current_install_run();

// The run that registered the class name in the type registry last (TypeRegistry::add; 0 when
// that was outside a run, or the name is not registered).
uint64_t type_registration_run(std::string_view name);

}  // namespace engine
