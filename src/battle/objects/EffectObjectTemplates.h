#pragma once
// The battle's effect-object templates built in code: "DamageMarker", "BuffIcon", "DropCoin" and
// "BossDropItem" (the world-UI bundle names them), each an object with its component.

namespace Battle {

// Registers the builders (again: replaces them).
void RegisterEffectObjectTemplates();

}  // namespace Battle
