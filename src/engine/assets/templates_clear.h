#pragma once
// Forgets every builder of the template registry: a test program's clean start for each test.
// Apart from templates.h, as only test programs call it.

namespace engine {

void clear_template_registry();

}  // namespace engine
