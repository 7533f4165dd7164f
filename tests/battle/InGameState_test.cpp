/*
 * Drives a phase through its slots with handlers that append to one shared trace, then compares
 * that trace with the expected order. Init lets the scripted phase bind its handlers, and Start,
 * Update and Exit run them. During Update the probe's count handler writes the static
 * InGameController::UpdateCount, which the phase's step loop reads, and a listener on the
 * controller's sync event adds "sync" after each step. A test therefore sets the probe's step
 * count before it calls Update.
 */
#include "battle/InGameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"

namespace {

using Battle::InGameStateMethodType;
using Battle::InGameStateType;
using Slot = Battle::InGameStateMethodType;

// Handlers that write their name to a trace; Mark<N> are distinct operations.
struct Probe {
  std::vector<std::string>* trace = nullptr;
  int32_t steps = 0;
  // Runs after the name is in the trace, so whatever a hook appends follows its own mark, as "c0"
  // follows "1".
  std::function<void(int)> onMark;

  template <int N>
  void Mark() {
    trace->push_back(std::to_string(N));
    if (onMark) onMark(N);
  }
  void Count() {
    trace->push_back("count");
    InGameController::UpdateCount = steps;
  }
};

// A phase whose handlers a test chooses; its step count is the probe's.
class ScriptedPhase : public InGameState {
 public:
  // Nothing is bound at construction: bind waits for InitAddActions. The probe is kept by
  // reference and must outlive the phase.
  explicit ScriptedPhase(Probe& probe, std::function<void(ScriptedPhase&)> bind)
      : probe_(probe), bind_(std::move(bind)) {}

  template <int N>
  void Bind(Slot slot) {
    // Each N gives a different member function, so binding the same N twice names the same
    // handler, and Unbind finds it by the same N.
    AddAction(slot, &probe_, &Probe::Mark<N>);
  }
  template <int N>
  void Unbind(Slot slot) {
    RemoveAction(slot, &probe_, &Probe::Mark<N>);
  }
  // An operation of the phase's own controller, bound as the phases bind theirs.
  template <auto Method>
  void BindOnController(Slot slot) {
    AddAction<Method>(slot, m_InGameController);
  }

 protected:
  void InitAddActions() override { bind_(*this); }
  void AddUpdateCountAction() override {
    // Takes the place of the phase's own count, so the trace shows when it runs and the test
    // decides how many steps follow.
    AddAction(Slot::UPDATE_SYNC_READY, &probe_, &Probe::Count);
  }

 private:
  Probe& probe_;
  std::function<void(ScriptedPhase&)> bind_;
};

class PhaseSlots : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    probe.trace = &trace;
    // Stepping ends once the state is NONE, so the tests start from PLAY.
    Controller().CurGameState = InGameStateType::PLAY;
    Controller().OnSyncUpdate.add([this] { trace.push_back("sync"); });
  }

  std::vector<std::string> trace;
  Probe probe;
};

TEST_F(PhaseSlots, AFrameRunsThePerFrameSlotsTheCountAndEachStepInSlotOrder) {
  ScriptedPhase phase(probe, [](ScriptedPhase& p) {
    // Bound out of order: the slot order decides, not the binding order.
    p.Bind<14>(Slot::UPDATE_SYNC_LAST);
    p.Bind<9>(Slot::UPDATE_SYNC_1);
    p.Bind<7>(Slot::UPDATE_LAST);
    p.Bind<5>(Slot::UPDATE_FIRST);
    p.Bind<6>(Slot::UPDATE);
    p.Bind<12>(Slot::UPDATE_SYNC_4);
    p.Bind<10>(Slot::UPDATE_SYNC_2);
    p.Bind<13>(Slot::UPDATE_SYNC_5);
    p.Bind<11>(Slot::UPDATE_SYNC_3);
    p.Bind<3>(Slot::START_03);
    p.Bind<1>(Slot::START_01);
    p.Bind<4>(Slot::START_LAST);
    p.Bind<2>(Slot::START_02);
    p.Bind<16>(Slot::EXIT);
    p.Bind<15>(Slot::EXIT_FIRST);
    p.Bind<17>(Slot::EXIT_LAST);
    // 0 and 18 are absent from the expected trace: Start, Update and Exit do not run FIRST or
    // LAST.
    p.Bind<0>(Slot::FIRST);
    p.Bind<18>(Slot::LAST);
  });
  phase.Init();
  probe.steps = 2;

  phase.Start();
  phase.Update();
  phase.Exit();
  const std::vector<std::string> step = {"9", "10", "11", "12", "13", "14", "sync"};
  // With two steps the start and per-frame part gives 8 entries, the steps 2 x 7 and the exit 3,
  // so 25 in all.
  std::vector<std::string> expected = {"1", "2", "3", "4", "5", "6", "7", "count"};
  expected.insert(expected.end(), step.begin(), step.end());
  expected.insert(expected.end(), step.begin(), step.end());
  expected.insert(expected.end(), {"15", "16", "17"});
  EXPECT_EQ(trace, expected);
}

TEST_F(PhaseSlots, BindingAgainMovesAHandlerToTheEndOfItsSlot) {
  ScriptedPhase phase(probe, [](ScriptedPhase& p) {
    p.Bind<1>(Slot::UPDATE);
    p.Bind<2>(Slot::UPDATE);
    p.Bind<3>(Slot::UPDATE);
    p.Bind<1>(Slot::UPDATE);
  });
  phase.Init();
  EXPECT_EQ(phase.SlotCount(Slot::UPDATE), 3);
  phase.Update();
  EXPECT_EQ(trace, (std::vector<std::string>{"2", "3", "1"}));
}

TEST_F(PhaseSlots, WithoutPerStepHandlersNoCountAndNoStepsRun) {
  ScriptedPhase phase(probe, [](ScriptedPhase& p) {
    p.Bind<6>(Slot::UPDATE);
    p.Bind<1>(Slot::START_01);
  });
  phase.Init();
  // Has no effect on the trace: the count handler that would publish it is not bound.
  probe.steps = 3;
  phase.Update();
  EXPECT_FALSE(phase.UpdateSync());
  EXPECT_EQ(phase.SlotCount(Slot::UPDATE_SYNC_READY), 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"6"}));
}

TEST_F(PhaseSlots, TheStepCountIsReadAgainBeforeEachStep) {
  ScriptedPhase phase(probe, [](ScriptedPhase& p) { p.Bind<9>(Slot::UPDATE_SYNC_1); });
  phase.Init();
  probe.steps = 1;
  probe.onMark = [](int) {
    // The count starts at 1 and the first mark raises it to 3, so two more steps follow. A loop
    // that copied the limit beforehand would stop after one.
    if (InGameController::UpdateCount == 1) InGameController::UpdateCount = 3;
  };
  phase.Update();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "9"), 3);
}

TEST_F(PhaseSlots, AHandlerThatUnbindsItselfRunsOnceAndTheRestOfTheStepStillRuns) {
  ScriptedPhase* self = nullptr;
  ScriptedPhase phase(probe, [](ScriptedPhase& p) {
    p.Bind<14>(Slot::UPDATE_SYNC_LAST);
    p.Bind<15>(Slot::UPDATE_SYNC_LAST);
  });
  // Set before the hook below is made, since the hook copies the pointer.
  self = &phase;
  phase.Init();
  probe.steps = 2;
  probe.onMark = [self](int n) {
    // Removes a handler while its slot is being run: 15 must still follow in the first step, and
    // the second step runs 15 alone.
    if (n == 14) self->Unbind<14>(Slot::UPDATE_SYNC_LAST);
  };
  phase.Update();
  EXPECT_EQ(trace, (std::vector<std::string>{"count", "14", "15", "sync", "15", "sync"}));
}

TEST_F(PhaseSlots, APhaseChangeMidFrameKeepsTheOldSlotsAndNoneStopsTheSteps) {
  struct Case {
    InGameStateType changeTo;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {InGameStateType::GAMEOVER, {"count", "9", "sync", "9", "sync", "9", "sync"}},
      {InGameStateType::NONE, {"count", "9", "sync"}},
  };
  for (const Case& c : cases) {
    trace.clear();
    Controller().CurGameState = InGameStateType::PLAY;
    ScriptedPhase phase(probe, [](ScriptedPhase& p) { p.Bind<9>(Slot::UPDATE_SYNC_1); });
    phase.Init();
    probe.steps = 3;
    // The change comes in the first of three steps. GAMEOVER lets all three run on with the old
    // handlers; NONE ends the loop, but only after that step's "sync".
    probe.onMark = [&](int) { Controller().CurGameState = c.changeTo; };
    phase.Update();
    EXPECT_EQ(trace, c.expected) << engine::enum_name(c.changeTo);
  }
}

TEST_F(PhaseSlots, APerStepBindingTurnsSteppingOnAndBindsTheCountOnce) {
  ScriptedPhase phase(probe, [](ScriptedPhase&) {});
  phase.Init();
  EXPECT_FALSE(phase.UpdateSync());
  phase.Bind<14>(Slot::UPDATE_SYNC_LAST);
  phase.Bind<10>(Slot::UPDATE_SYNC_2);
  EXPECT_TRUE(phase.UpdateSync());
  EXPECT_EQ(phase.SlotCount(Slot::UPDATE_SYNC_READY), 1);
  // A slot outside the table is ignored.
  phase.Bind<99>(static_cast<Slot>(19));
  probe.steps = 1;
  phase.Update();
  // 10 precedes 14 although it was bound later, because its slot comes first.
  EXPECT_EQ(trace, (std::vector<std::string>{"count", "10", "14", "sync"}));
}

TEST_F(PhaseSlots, AControllersOperationStopsOnceAHandlerDestroysTheController) {
  // The skill record's step counts the steps it ran in: an operation whose runs the trace shows.
  // Its handler tests the controller before each call: from the destruction on it is skipped,
  // while the rest of the step and the later steps still run.
  InGameController::CurrentUpdateCount = 0;
  engine::Ref<InGameController> controller(&Controller());
  ScriptedPhase phase(probe, [](ScriptedPhase& p) {
    p.Bind<1>(Slot::UPDATE_SYNC_1);
    p.BindOnController<&InGameController::HandleUpdateSkillRecord>(Slot::UPDATE_SYNC_1);
    p.Bind<2>(Slot::UPDATE_SYNC_1);
  });
  phase.Init();
  probe.steps = 3;
  probe.onMark = [&](int n) {
    trace.push_back("c" + std::to_string(InGameController::CurrentUpdateCount));
    // The counter reaches 2 in the second step, so the third step still shows "c2" on both marks.
    // The marks go on because they belong to the probe, not to the destroyed controller.
    if (n == 2 && InGameController::CurrentUpdateCount == 2)
      world().destroy_immediate(controller.get());
  };
  phase.Update();
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "count", "1", "c0", "2", "c1", "sync",  // ran between the two marks
                       "1", "c1", "2", "c2", "sync",           // the second mark destroys it
                       "1", "c2", "2", "c2", "sync"}));
  EXPECT_FALSE(controller.present());
  // The counter is static and would carry its 2 into later tests.
  InGameController::CurrentUpdateCount = 0;
}

}  // namespace
