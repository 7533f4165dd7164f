#include "tools/battle/HeadlessBattle.h"

#include <bit>
#include <map>
#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/ControllerClassWide.h"
#include "battle/InGameController.h"
#include "battle/UnitTemplates.h"
#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "core/Singleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"

namespace headless {
namespace {

// A multiply-xorshift mix of one 64-bit word at a time: order-sensitive, the same on every
// machine, and a few operations per word (the digest runs after every fixed step).
struct Digest {
  uint64_t h = 0xcbf29ce484222325ull;
  void Add(uint64_t v) {
    h = (h ^ v) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
};

// Pools that make real copies of the code-built unit templates and hand free copies out again.
class TemplatePools final : public InGamePools {
 public:
  TemplatePools() { UnitTemplates::Register(); }
  void DeleteAllItems() override { free_.clear(); }
  void DeleteAllPoolItems(AssetBundleType) override {}
  engine::SceneObject* GetItem(std::string_view name, AssetBundleType) override {
    auto& stock = free_[std::string(name)];
    if (!stock.empty()) {
      engine::SceneObject* o = stock.back();
      stock.pop_back();
      return o;
    }
    const engine::TemplateBuilder* b = engine::TemplateRegistry::find(name);
    if (b == nullptr) return nullptr;
    return engine::instantiate_named(*b, std::string(name), nullptr, engine::Placement::World);
  }
  void ReturnAllPoolItems(AssetBundleType) override {}
  void ReturnItem(engine::SceneObject* item, AssetBundleType, bool disable) override {
    if (!disable) free_[item->name()].push_back(item);
  }
  void ReturnItemDisableToUnused(engine::SceneObject*, AssetBundleType) override {}

 private:
  std::map<std::string, std::vector<engine::SceneObject*>, std::less<>> free_;
};

}  // namespace

uint64_t StateHash(const InGameController& controller) {
  Digest d;
  for (const auto& ref : controller.Units_All_Current) {
    const CharacterBase* u = ref.get();
    if (u == nullptr) continue;
    d.Add(static_cast<uint64_t>(static_cast<int64_t>(u->UnitID)));
    d.Add(static_cast<uint64_t>(static_cast<int64_t>(u->PositionNumber)));
    d.Add(static_cast<uint64_t>(u->CurStateEnum));
    d.Add(u->m_vecCenterPosition.x);
    d.Add(u->m_vecCenterPosition.y);
    d.Add(u->CurHP);
    d.Add(u->CurMP);
    d.Add(u->CurShield);
    // REPLAY tells how the unit is driven, not what state it is in: a replay digests alike.
    d.Add(static_cast<uint64_t>(static_cast<int32_t>(u->m_eFlag) & ~static_cast<int32_t>(Battle::CharacterFlag::REPLAY)));
    for (const auto& buff : u->m_lisBuffContainer) {
      if (!buff) continue;
      d.Add(static_cast<uint64_t>(static_cast<int64_t>(buff->BuffID)));
      d.Add(buff->m_fTime);
      d.Add(buff->CurTime);
    }
  }
  return d.h;
}

struct HeadlessBattle::Impl {
  std::unique_ptr<engine::World> world;
  TemplatePools pools;
  InGamePools* previousPools = nullptr;
  BattleOutcome* out = nullptr;
  bool keepHashes = true;
  bool digests = true;

  // After every fixed step of the battle (the controller's OnSyncUpdate).
  void OnStep() {
    ++out->steps;
    if (digests) {
      out->digest = StateHash(*InGameController::Instance());
      if (keepHashes) out->hashes.push_back(out->digest);
    }
    const InGameController& c = *InGameController::Instance();
    if (out->gameOverStep == 0 && c.CurGameState == Battle::InGameStateType::GAMEOVER) out->gameOverStep = out->steps;
  }
};

HeadlessBattle::HeadlessBattle() : impl_(std::make_unique<Impl>()) {}
HeadlessBattle::~HeadlessBattle() = default;

BattleOutcome HeadlessBattle::Run(const BattleOptions& options) {
  Impl& m = *impl_;
  m.world = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  Singleton::AbleInstance::isAble = true;
  Battle::ResetControllerClassWideState();
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());
  m.previousPools = InGamePools::Installed;
  InGamePools::Installed = &m.pools;
  auto previousConstants = Battle::Constants::BattleConstants;
  if (!Battle::Constants::BattleConstants)
    Battle::Constants::BattleConstants = std::make_shared<Battle::BattleConstantsGroup>();
  static_cast<engine::ManualTimeSource&>(m.world->time_source())
      .set_step(static_cast<double>(Battle::Constants::TARGET_DELTA_TIME) * options.stepsPerFrame);

  BattleStageManager::Instance()->CurrentGameMode = Battle::GameModeType::CAMPAIN;
  DataStorage::DATA_BATTLE::SetFast(2);
  DataStorage::DATA_BATTLE::SetAuto(options.autoPlay);
  InGameController& c = *InGameController::Instance();
  BattleStageManager::Instance()->CurrentStageReplayData = options.replayText.value_or(std::string());
  c.Init(options.replay, false, options.seed);
  using Kind = InGameController::SpawnUnitType;
  using Mode = InGameController::SpawnModeType;
  auto spawnSide = [&](const std::vector<int32_t>& ids, bool player) {
    for (size_t k = 0; k < ids.size() && k < 5; ++k) {
      if (ids[k] == 0) continue;
      const float x = (player ? -1.0f : 1.0f) * (2.0f + 0.8f * static_cast<float>(k % 3));
      const float y = -1.2f + 0.6f * static_cast<float>(k);
      CharacterBase* u = c.SpawnCharacterAllOptions(ids[k], 0, options.level, 1, 0, -1, player, {x, y},
                                                    nullptr, nullptr, 1.0f, Mode::NORMAL, Kind::MAIN);
      if (u != nullptr) u->PositionNumber = static_cast<int32_t>(k) + (player ? 0 : 5);
    }
  };
  spawnSide(options.allies, true);
  spawnSide(options.enemies, false);

  BattleOutcome out;
  m.out = &out;
  m.keepHashes = options.keepHashes && options.digests;
  m.digests = options.digests;
  c.OnSyncUpdate.add(&m, &Impl::OnStep);
  bool gameOver = false;
  if (m.keepHashes) out.hashes.reserve(static_cast<size_t>(options.maxSteps) + 256);
  // Frames that run no step (the entry) are few; the frame bound only guards a stalled battle.
  while (out.steps < options.maxSteps && out.frames < 4 * options.maxSteps) {
    m.world->tick();
    ++out.frames;
    // The game over (a wiped side or the time limit) ends in the phase NONE with the result popup.
    if (c.CurGameState == Battle::InGameStateType::GAMEOVER) gameOver = true;
    if (gameOver && c.CurGameState == Battle::InGameStateType::NONE) break;
  }
  out.decided = gameOver && c.CurGameState == Battle::InGameStateType::NONE;
  out.win = c.IsBattleWin();
  out.timeOut = c.m_fCurLimitTime < 1.0f;
  out.limitLeft = c.m_fCurLimitTime;
  out.battleSeconds = c.m_fCurPlayTime;
  out.replayText = c.GetReplayData();
  c.OnSyncUpdate.remove(&m, &Impl::OnStep);
  BattleStageManager::Instance()->CurrentStageReplayData.clear();
  out.finalPhase = static_cast<int32_t>(c.CurGameState);
  for (const auto& u : c.Units_All_Current) out.units += u.get() != nullptr ? 1 : 0;

  Singleton::AbleInstance::isAble = false;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
  m.world.reset();
  Singleton::Component::SingletonComponent<>::DontDestroyParent.reset();
  Singleton::AbleInstance::isAble = true;
  InGamePools::Installed = m.previousPools;
  Battle::Constants::BattleConstants = previousConstants;
  Battle::ResetControllerClassWideState();
  return out;
}

}  // namespace headless
