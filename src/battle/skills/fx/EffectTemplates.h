#pragma once
// The particle effects the battle sample set's skills show, built in code: each a template of its
// own name ("fx_swing", ...), which the effect bundle's entries name and the headless runner's
// pools make directly. An effect is the ParticleBase on its root and its main system of `seconds`
// on the first child; `learned`: the effect's own Duration is 0, so it takes the system's;
// `looping`: its system loops where the presentation installed has a looping rule (the headless
// runner's does: the effect ends only with the unit whose death ends it; the client's has none,
// so there it ends with its system's `seconds`); `skeletal`: a skeleton with an "idle" clip of
// 1 s and an "in" clip of `in` (0: of `seconds`), and with `out` above 0 an "out" clip of that
// length.

#include <string_view>

namespace EffectTemplates {

struct CodeEffect {
  std::string_view name;
  float seconds;
  bool learned;
  bool looping;
  bool skeletal;
  float in = 0.0f;
  float out = 0.0f;
};
inline constexpr CodeEffect kCodeEffects[] = {
    {"fx_swing", 0.4f, false, false, false},
    {"fx_burst", 0.8f, true, false, false},
    {"fx_mend", 1.0f, false, false, true},
    {"fx_aura", 1.5f, false, true, false},
    // The world boss's needle (the battle names' EVILPET_ULT_NIDDLE): its clips, which time the
    // needle volley, end it well before its lifetime.
    {"evilpet_ult_niddle", 10.0f, false, false, true, 0.5f, 0.3f},
};
// The code-built effect of that name, or none.
const CodeEffect* Find(std::string_view name);

// Registers a builder per effect under its name (again: replaces them).
void Register();

}  // namespace EffectTemplates
