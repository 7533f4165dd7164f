#pragma once
// A battle phase: it holds no logic of its own but binds controller operations into numbered
// slots, run in a fixed order on entering, every frame, every fixed step and on leaving. Within a
// step every handler runs at a known place, and the player's inputs are put into the step's last
// slot, so they take effect between two steps, never inside one.
//
// A slot is an engine::Signal: handlers run in binding order, a raise walks a snapshot without
// allocating, and a handler may unbind itself while its slot runs.

#include <array>
#include <cstdint>

#include "battle/InGameEnums.h"
#include "engine/core/signal.h"

class InGameController;

class InGameState {
 public:
  virtual ~InGameState() = default;

  // Takes the controller, empties the slots, turns stepping off and binds the phase's handlers.
  void Init();

  // Binds a handler into a slot; a handler already bound there moves to the slot's end. The
  // first binding into a per-step slot (9 to 14) turns stepping on and binds the step count into
  // UPDATE_SYNC_READY. A missing target is ignored.
  template <class C>
  void AddAction(Battle::InGameStateMethodType type, C* target, void (C::*method)()) {
    if (engine::Signal<>* chain = SlotToBind(type, target, method)) chain->add(target, method);
  }
  // The same binding of an operation known at compile time: the slot calls it directly.
  template <auto Method, class C>
  void AddAction(Battle::InGameStateMethodType type, C* target) {
    if (engine::Signal<>* chain = SlotToBind(type, target, Method)) {
      chain->template add<Method>(target);
    }
  }
  // Unbinds an equal handler (same target and operation) from a slot.
  template <class C>
  void RemoveAction(Battle::InGameStateMethodType type, C* target, void (C::*method)()) {
    if (!IsSlot(type)) return;
    m_dicStateAction[static_cast<size_t>(type)].remove(target, method);
  }

  // The entering slots 1-4.
  void Start();
  // The per-frame slots 5-7, then, with stepping on, the step count and UpdateCount steps of the
  // slots 9-14 each followed by the controller's OnSyncUpdate. The steps stop early only when the
  // phase became NONE; otherwise this object's slots run for the rest of the frame even when a
  // handler changed the phase.
  void Update();
  // The leaving slots 15-17.
  void Exit();

  virtual bool CheckStateChangeable() { return true; }

  // Handlers bound into a slot (for tests and diagnostics).
  int SlotCount(Battle::InGameStateMethodType type) const {
    return IsSlot(type) ? m_dicStateAction[static_cast<size_t>(type)].count() : 0;
  }
  bool UpdateSync() const { return m_bUpdateSync; }

 protected:
  static constexpr int32_t kSlots = 19;
  static constexpr int32_t kFirstSyncSlot = 9;
  static constexpr int32_t kLastSyncSlot = 14;

  virtual void InitAddActions() = 0;
  // Binds the step count into UPDATE_SYNC_READY.
  virtual void AddUpdateCountAction();

  // AddAction's checks and first per-step binding; the slot with an equal handler removed, or
  // nullptr when nothing is bound.
  template <class C>
  engine::Signal<>* SlotToBind(Battle::InGameStateMethodType type, C* target, void (C::*method)()) {
    if (target == nullptr || method == nullptr || !IsSlot(type)) return nullptr;
    const auto slot = static_cast<int32_t>(type);
    if (slot >= kFirstSyncSlot && slot <= kLastSyncSlot && !m_bUpdateSync) {
      m_bUpdateSync = true;
      AddUpdateCountAction();
    }
    engine::Signal<>& chain = m_dicStateAction[static_cast<size_t>(slot)];
    chain.remove(target, method);
    return &chain;
  }

  static bool IsSlot(Battle::InGameStateMethodType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= 0 && v < kSlots;
  }
  void RunSlot(int32_t slot) const { m_dicStateAction[static_cast<size_t>(slot)].raise(); }

  InGameController* m_InGameController = nullptr;
  std::array<engine::Signal<>, kSlots> m_dicStateAction;
  bool m_bUpdateSync = false;
};

// NONE, READY and PAUSE_SKILL: no handlers.
class InGameState_None : public InGameState {
 protected:
  void InitAddActions() override {}
};
class InGameState_Preview : public InGameState {
 protected:
  void InitAddActions() override {}
};
class InGameState_Pause : public InGameState {
 protected:
  void InitAddActions() override {}
};
class InGameState_Initialize : public InGameState {
 protected:
  void InitAddActions() override;
};
class InGameState_Play : public InGameState {
 protected:
  void InitAddActions() override;
};
class InGameState_Play_GuildWar : public InGameState_Play {
 protected:
  void InitAddActions() override;
};
class InGameState_Play_Demo : public InGameState {
 protected:
  void InitAddActions() override;
};
class InGameState_Play_DPS : public InGameState {
 protected:
  void InitAddActions() override;
};
class InGameState_Idle : public InGameState {
 protected:
  void InitAddActions() override;
};
class InGameState_GameOver : public InGameState {
 protected:
  void InitAddActions() override;
};
class InGameState_WorldBossPrev : public InGameState {
 protected:
  void InitAddActions() override;
  void AddUpdateCountAction() override;
};
