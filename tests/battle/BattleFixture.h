#pragma once
// A fixture for the battle controller: a fresh world on the manual clock, in-memory local
// settings for a fixed player, recording stand-ins for the pools and the managers above the
// battle layer, and the class-wide battle state put back before and after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingInGamePools.h"
#include "battle/ControllerClassWide.h"
#include "battle/InGameController.h"
#include "battle/RecordingInGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/core/time.h"
#include "engine/io/settings.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/SingletonWorld.h"

namespace battletest {

inline void ResetClassWideState() { Battle::ResetControllerClassWideState(); }

// The fixture on a world base of the test's choice (a bundle world ships asset bundles).
template <class Base = testsupport::SingletonWorld>
class BattleFixtureOn : public Base {
 protected:
  using Base::world;
  void SetUp() override {
    Base::SetUp();
    ResetClassWideState();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    DataStorage::Environment::PlayerID = [] { return int64_t{1001}; };
    InGameServices::Installed = &services;
    clientPools_ = InGamePools::Installed;
    InGamePools::Installed = &pools;
    Stage().CurrentGameMode = Battle::GameModeType::CAMPAIN;
  }

  void TearDown() override {
    InGameServices::Installed = nullptr;
    InGamePools::Installed = clientPools_;
    DataStorage::Environment::PlayerID = nullptr;
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    Base::TearDown();
    ResetClassWideState();
  }

  static InGameController& Controller() { return *InGameController::Instance(); }
  static BattleStageManager& Stage() { return *BattleStageManager::Instance(); }

  // The frame time of the coming frames.
  void SetFrameTime(double seconds) {
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(seconds);
  }
  // A unit on the player's side in a HUD slot, entry done.
  CharacterBase* MakeAlly(int32_t position) {
    engine::World& w = world();
    auto* unit = w.create_object("unit")->add_component<CharacterBase>();
    unit->PositionNumber = position;
    unit->SetFlag(Battle::CharacterFlag::PLAYER, true);
    unit->SetFlag(Battle::CharacterFlag::START, true);
    return unit;
  }

  // A unit of a side on the field at a centre, with a hit collider, in the current lists.
  CharacterBase* PlaceUnit(bool player, engine::ui::Vec2 pos, Battle::ColliderData collider) {
    engine::World& w = world();
    auto* unit = w.create_object(player ? "ally" : "enemy")->add_component<CharacterBase>();
    unit->SetFlag(Battle::CharacterFlag::PLAYER, player);
    unit->HitCollider = collider;
    unit->SetUnitPosition(pos, false);
    InGameController& c = Controller();
    c.Units_All_Current.push_back(unit);
    (player ? c.Units_Allies_Current : c.Units_Enemies_Current).push_back(unit);
    return unit;
  }

  RecordingInGameServices services;
  RecordingInGamePools pools;
  InGamePools* clientPools_ = nullptr;
};

class BattleFixture : public BattleFixtureOn<> {};

}  // namespace battletest
