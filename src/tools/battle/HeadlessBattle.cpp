#include "tools/battle/HeadlessBattle.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <string>
#include <thread>

#include "account/AccountManager.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/ControllerClassWide.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/RecordingBattleResultServices.h"
#include "battle/RecordingInGameServices.h"
#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/data/AnimSyncData.h"
#include "battle/presentation/SkillPresentation.h"
#include "battle/setup/BattleSceneServices.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/BattleSystemInit.h"
#include "battle/setup/RecordingBattleSceneServices.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/fx/EffectTemplates.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/heroes/HeroManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "core/Singleton.h"
#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/query.h"
#include "engine/io/settings.h"
#include "engine/media/particles.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/DefineScene.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/MazeRecords.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/TemplatePools.h"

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

// REPLAY tells how a unit is driven and NO_STATUSBAR whether the display shows its bar, not what
// state it is in: a replay, and a battle with the display on, digest alike.
constexpr int32_t kFlagsNotDigested = static_cast<int32_t>(Battle::CharacterFlag::REPLAY) |
                                      static_cast<int32_t>(Battle::CharacterFlag::NO_STATUSBAR);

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
    d.Add(static_cast<uint64_t>(static_cast<int32_t>(u->m_eFlag) & ~kFlagsNotDigested));
    for (const auto& buff : u->m_lisBuffContainer) {
      if (!buff) continue;
      d.Add(static_cast<uint64_t>(static_cast<int64_t>(buff->BuffID)));
      d.Add(buff->m_fTime);
      d.Add(buff->CurTime);
    }
  }
  return d.h;
}

// ---- Requests as the server reads them
// ------------------------------------------------------------

namespace {

// A recorded request as the server sees it: the path, then the query's "name=value" parts (a
// GET) or the form (a POST).
SentRequest Received(const engine::http::ScriptedTransport::Recorded& r) {
  SentRequest out;
  out.path = engine::http::url_path(r.url);
  if (r.method == engine::http::Method::PostForm) {
    out.fields = r.form;
    return out;
  }
  const size_t q = r.url.find('?');
  if (q != std::string::npos)
    out.fields = engine::http::decode_form(std::string_view(r.url).substr(q + 1), false);
  return out;
}

// The campaign's game server: the begin reply carries the seed and the player's units in their
// places, the finish reply a stage key; both arrive in the frame after the send.
constexpr const char* kServer = "http://headless.battle";
constexpr const char* kToken = "headless-token";
constexpr int64_t kPlayerID = 1;
constexpr int32_t kResultWaitFrames = 600;
// The entry's bound on frames while it waits for replies of the caller's game server.
constexpr int32_t kEntryWaitFrames = 10000;

// The general-arena entry: its list's press given, and neither a stage nor the labyrinth.
bool IsArenaEntry(const BattleOptions& o) {
  return o.campaignStage == 0 && !o.maze && o.enterArena;
}

// The arena replay entry: its statistics' press given, and no other entry.
bool IsArenaReplayEntry(const BattleOptions& o) {
  return o.campaignStage == 0 && !o.maze && !o.enterArena && o.enterArenaReplay;
}

// A content's entry through its own screen: its press given, and no other entry.
bool IsContentEntry(const BattleOptions& o) {
  return o.campaignStage == 0 && !o.maze && !o.enterArena && !o.enterArenaReplay && o.enterContent;
}

// The begin reply: the options' seed, and the allies in their slots at the options' level.
std::string BeginReply(const BattleOptions& o) {
  ServerProtocol::ResCampaignBegin reply;
  reply.randomseed = o.seed;
  reply.campaign = "1-1";
  reply.myheroes = std::make_shared<std::vector<Shared<ZKShare::Define::SBattleHero>>>();
  for (size_t k = 0; k < o.allies.size() && k < 5; ++k) {
    if (o.allies[k] == 0) continue;
    auto hero = std::make_shared<ZKShare::Define::SBattleHero>();
    hero->tableid = o.allies[k];
    hero->grade = 1;
    hero->level = o.level;
    hero->slot = static_cast<int32_t>(k);
    reply.myheroes->push_back(hero);
  }
  return engine::json::encode(reply);
}

// A labyrinth side: the units with that HP and MP (whole by default), each in its slot, at the
// options' level.
SharedList<Shared<ZKShare::Define::SConditionHero>> MazeSide(
    const std::vector<int32_t>& ids, int32_t level,
    int32_t hp = ZKShare::Define::GameValue::MAX_HP_RATIO, int32_t mp = 0) {
  auto list = std::make_shared<std::vector<Shared<ZKShare::Define::SConditionHero>>>();
  for (size_t k = 0; k < ids.size() && k < 5; ++k) {
    if (ids[k] == 0) continue;
    auto hero = std::make_shared<ZKShare::Define::SConditionHero>();
    hero->tableid = ids[k];
    hero->grade = 1;
    hero->level = level;
    hero->slot = static_cast<int32_t>(k);
    hero->hp = hp;
    hero->mp = mp;
    list->push_back(hero);
  }
  return list;
}

// The labyrinth's begin reply: the seed and both sides.
std::string MazeBeginReply(const BattleOptions& o) {
  ServerProtocol::ResMazeBegin reply;
  reply.randomseed = o.seed;
  reply.myheroes = MazeSide(o.allies, o.level, o.mazeAllyHp, o.mazeAllyMp);
  reply.vsheroes = MazeSide(o.enemies, o.level);
  return engine::json::encode(reply);
}

std::string FinishReply() {
  ServerProtocol::ResCampaignFinish reply;
  reply.campaign = "1-2";
  return engine::json::encode(reply);
}

}  // namespace

std::optional<std::string> SentRequest::Field(std::string_view name) const {
  for (const auto& [n, v] : fields) {
    if (n == name) return v;
  }
  return std::nullopt;
}

const char* ResultText(const BattleOutcome& out) {
  return !out.decided ? "undecided" : out.win ? "win" : out.timeOut ? "loss on time" : "loss";
}

std::vector<const SentRequest*> BattleOutcome::RequestsTo(std::string_view path) const {
  std::vector<const SentRequest*> out;
  for (const SentRequest& r : requests) {
    if (r.path == path) out.push_back(&r);
  }
  return out;
}

// ---- The run
// ---------------------------------------------------------------------------------------

struct HeadlessBattle::Impl {
  std::unique_ptr<engine::World> world;
  TemplatePools pools;
  InGamePools* previousPools = nullptr;
  RecordingInGameServices services;
  BattleOutcome* out = nullptr;
  bool keepHashes = true;
  bool digests = true;
  // A guild war's simulated attack and an arena fight (its simulation, and its skipped shown
  // fight, whose popup opens in the frame of its game over) end from play straight in the phase
  // NONE without a game over between frames: that step counts as their game over.
  bool simulated = false;
  bool played = false;
  bool Ended(const InGameController& c) const {
    return c.CurGameState == Battle::InGameStateType::GAMEOVER ||
           (simulated && played && c.CurGameState == Battle::InGameStateType::NONE);
  }

  // The campaign entry's stand-ins for the screens and the game server.
  RecordingBattleSceneServices scene;
  RecordingBattleResultServices result;
  engine::http::ScriptedTransport* transport = nullptr;

  // After every fixed step of the battle (the controller's OnSyncUpdate).
  void OnStep() {
    ++out->steps;
    const InGameController& c = *stepped;
    if (digests) {
      out->digest = StateHash(c);
      if (keepHashes) out->hashes.push_back(out->digest);
    }
    if (c.CurGameState == Battle::InGameStateType::PLAY) played = true;
    if (out->gameOverStep == 0 && Ended(c)) out->gameOverStep = out->steps;
  }
  // The line-ups are spawned at the battle's start, before its first step: the digests begin.
  void OnSpawn() {
    InGameController& c = *InGameController::Instance();
    c.OnSyncUpdate.remove(this, &Impl::OnStep);
    c.OnSyncUpdate.add(this, &Impl::OnStep);
    stepped = &c;
  }
  // The controller whose steps OnStep follows: the one whose OnSyncUpdate calls it.
  const InGameController* stepped = nullptr;

  void SpawnDirect(const BattleOptions& options);
  bool EnterCampaign(const BattleOptions& options);
};

void HeadlessBattle::Impl::SpawnDirect(const BattleOptions& options) {
  InGameController& c = *InGameController::Instance();
  BattleStageManager::Instance()->CurrentGameMode =
      options.guildWar ? Battle::GameModeType::GUILD_WAR : Battle::GameModeType::CAMPAIN;
  BattleStageManager::Instance()->CurrentStageReplayData =
      options.replayText.value_or(std::string());
  if (!options.guildWar)
    c.Init(options.replay, false, options.seed);
  else if (options.presentation)
    c.InitForGuildWarResult(options.seed);
  else
    c.InitForGuildWarSimulation(options.seed);
  using Kind = InGameController::SpawnUnitType;
  using Mode = InGameController::SpawnModeType;
  auto spawnSide = [&](const std::vector<int32_t>& ids, const std::vector<UnitGear>& gears,
                       bool player) {
    for (size_t k = 0; k < ids.size() && k < 5; ++k) {
      if (ids[k] == 0) continue;
      const float x = (player ? -1.0f : 1.0f) * (2.0f + 0.8f * static_cast<float>(k % 3));
      const float y = -1.2f + 0.6f * static_cast<float>(k);
      if (!player && k == 0 && options.worldBoss) {
        if (CharacterBase* boss = c.SpawnCharacterForWorldBoss(ids[k], options.level, 1, {x, y}))
          boss->PositionNumber = 5;
        continue;
      }
      const UnitGear gear = k < gears.size() ? gears[k] : UnitGear{};
      InGameController::EquipList equips;
      if (gear.artifactID != 0) {
        ZKShare::Define::SEquip piece;
        piece.tableid = gear.artifactID;
        piece.lv = gear.artifactLV;
        equips.push_back(piece);
      }
      CharacterBase* u = c.SpawnCharacterAllOptions(
          ids[k], 0, options.level, 1, 0, gear.signatureLV, player, {x, y},
          equips.empty() ? nullptr : &equips, nullptr, 1.0f, Mode::NORMAL, Kind::MAIN);
      if (u != nullptr) u->PositionNumber = static_cast<int32_t>(k) + (player ? 0 : 5);
    }
  };
  spawnSide(options.allies, options.allyGear, true);
  spawnSide(options.enemies, options.enemyGear, false);
  OnSpawn();
}

// The stage screen's way into a campaign battle, up to the begin request; false when the battle
// scene never showed its troop popup.
bool HeadlessBattle::Impl::EnterCampaign(const BattleOptions& options) {
  namespace D = ZKShare::Define;
  // The logged-in player, its heroes (hero id k + 1 for the k-th ally) and its campaign troop.
  ServerProtocol::ResAccountLogin_Normal login;
  login.token = kToken;
  login.basic = std::make_shared<D::SPlayer>();
  login.basic->playerid = kPlayerID;
  login.basic->nickname = "Headless";
  // The labyrinth board's hero figure is the player's icon: the first ally.
  if (options.maze) {
    const auto icon = std::find_if(options.allies.begin(), options.allies.end(),
                                   [](int32_t id) { return id != 0; });
    if (icon != options.allies.end()) login.basic->profileids = std::to_string(*icon);
  }
  AccountManager::Instance()->SetUserDataInfo(login);
  auto heroes = std::make_shared<std::vector<Shared<D::SHero>>>();
  auto troop = std::make_shared<std::vector<std::optional<Battle::HeroSelectValue>>>();
  for (size_t k = 0; k < options.allies.size() && k < 5; ++k) {
    if (options.allies[k] == 0) {
      troop->emplace_back(Battle::HeroSelectValue(0));  // the troop's empty slot
      continue;
    }
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = static_cast<int32_t>(k) + 1;
    hero->tableid = options.allies[k];
    hero->level = options.level;
    hero->grade = 1;
    heroes->push_back(hero);
    troop->emplace_back(Battle::HeroSelectValue(hero->heroid));
  }
  HeroManager::Instance()->SetHeroList(heroes);
  BattleStageManager& stage = *BattleStageManager::Instance();
  stage.SetHeroSelectList(Battle::GameModeType::CAMPAIN, troop);
  StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
  const bool arena = IsArenaEntry(options);
  const bool replay = IsArenaReplayEntry(options);
  const bool content = IsContentEntry(options);
  const Battle::GameModeType mode = options.maze      ? Battle::GameModeType::MAZE
                                    : arena || replay ? Battle::GameModeType::ARENA
                                    : content         ? options.contentMode
                                                      : Battle::GameModeType::CAMPAIN;
  if (options.maze) {
    stage.SetHeroSelectList(mode, troop);
    MazeManager::Instance()->UpdateHeroList(nullptr);
  }

  // The game server.
  if (transport != nullptr) {
    transport->on(engine::http::Method::Get, "/Campaign/Begin").reply(200, BeginReply(options));
    // The lending manager the finish reply's mercenary counts reach fetches its entries when it
    // starts (in the client at the first data after login): none.
    transport->on(engine::http::Method::Get, "/Mercenary/LendList").reply(200, R"({"result":0})");
    transport->on(engine::http::Method::Get, "/Campaign/Finish")
        .reply(options.finishStatus,
               options.finishBody.empty() ? FinishReply() : options.finishBody);
    transport->on(engine::http::Method::Get, "/Maze/Begin").reply(200, MazeBeginReply(options));
    // A won battle's variant; a lost battle reads only its own parts of the condition text.
    transport->on(engine::http::Method::Get, "/Maze/Finish")
        .reply(options.finishStatus,
               options.finishBody.empty() ? R"({"result":0})" : options.finishBody)
        .header("ResMazeFinish_Victory", "1");
  }

  // The stage screen's entry; its scene change loads the battle scene as the client's scene
  // manager does before every battle.
  BattleSetupServices::GotoBattleScene = [this](bool) {
    BattleStageManager& s = *BattleStageManager::Instance();
    s.InitializeCurrentSettingsForGameReady();
    InGameController::Instance()->InitForGameReady();
    s.CurrentBattleState_Origin = s.CurrentBattleState;
    world->load_scene(DefineScene::BATTLE_SCENE);
  };
  if (arena) {
    options.enterArena();
  } else if (replay) {
    options.enterArenaReplay();
  } else if (content) {
    options.enterContent();
  } else if (options.enterCampaign) {
    options.enterCampaign();
  } else if (options.maze && options.enterMaze) {
    options.enterMaze();
  } else if (options.maze) {
    // The pending battle's enemies, as the move onto the square left them.
    MazeManager::Instance()->m_enemyBattleHeroList = MazeSide(options.enemies, options.level);
    stage.GoToBattleSceneForMaze(MazeManager::Instance()->GetEnemyBattleHeroList());
  } else {
    stage.GoToBattleSceneForStage(Battle::GameModeType::CAMPAIN, options.campaignStage);
  }
  // The scene's initializer starts and opens the troop popup, whose start begins the battle.
  // Frames that wait for a reply of the caller's game server do not count toward the ten.
  // A replay shows the HUD in place of the troop popup; its showing starts the replay.
  const std::string troopPopup = replay ? std::string("ShowWindow BattleMainWindow")
                                        : "ShowTroopPopup " + engine::enum_name(mode);
  for (int quiet = 0, frame = 0; quiet < 10 && frame < kEntryWaitFrames; ++frame) {
    if (!options.gameServer.empty() && NetworkManager::RequestsInFlight() > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    else
      ++quiet;
    world->tick();
    ++out->frames;
    // An arena fight enters the mode of its arena (ARENA_HIGH for the world arena).
    const std::string asked =
        arena ? "ShowTroopPopup " + engine::enum_name(stage.CurrentGameMode) : troopPopup;
    if (std::find(scene.asked.begin(), scene.asked.end(), asked) != scene.asked.end()) {
      // The arena's or the content's troop, confirmed in its battle, names the allies' spawn
      // list, as the troop popup's start does.
      if (arena) stage.SetHeroSelectList(stage.CurrentGameMode, troop);
      if (content) stage.SetHeroSelectList(mode, troop);
      InGameController::OnCallSpawnUnits.add(this, &Impl::OnSpawn);
      if (options.troopStart)
        options.troopStart();
      else
        stage.StartBattleFromBattleScene();
      return true;
    }
  }
  return false;
}

HeadlessBattle::HeadlessBattle() : impl_(std::make_unique<Impl>()) {}
HeadlessBattle::~HeadlessBattle() = default;

BattleOutcome HeadlessBattle::Run(const BattleOptions& options) {
  Impl& m = *impl_;
  const bool arena = IsArenaEntry(options);
  const bool campaign = options.campaignStage > 0 || options.maze || arena ||
                        IsArenaReplayEntry(options) || IsContentEntry(options);
  m.world = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  m.world->scene_registry().add(std::string(DefineScene::BATTLE_SCENE),
                                [](engine::World& w) { BattleSystemInit::BuildBattleScene(w); });
  Singleton::AbleInstance::isAble = true;
  Battle::ResetControllerClassWideState();
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());
  m.previousPools = InGamePools::Installed;
  InGamePools::Installed = &m.pools;
  auto previousConstants = Battle::Constants::BattleConstants;
  auto previousAudios = Battle::Constants::Audios;
  auto previousNames = Battle::Constants::Names;
  if (options.samples) {
    options.samples->RegisterAssets();
    if (options.samples->constants) Battle::Constants::BattleConstants = options.samples->constants;
    if (options.samples->audios) Battle::Constants::Audios = options.samples->audios;
    if (options.samples->names) Battle::Constants::Names = options.samples->names;
  }
  if (!Battle::Constants::BattleConstants)
    Battle::Constants::BattleConstants = std::make_shared<Battle::BattleConstantsGroup>();
  // Display on or off: the battle asks the services whether the cameras are off, the engine
  // skips particle plays while presentation is off.
  m.services = RecordingInGameServices();
  m.services.allCameraDisabled = !options.presentation;
  InGameServices* previousServices = InGameServices::Installed;
  if (!options.installedServices) InGameServices::Installed = &m.services;
  engine::PresentationGuard presentation(options.presentation);
  engine::ParticleLog::clear();
  // The skills' particles and hit sounds: start-up's when the client installed them, else the
  // same presentation with a looping sample effect looping (nothing with display off: the
  // controller's spawns check it).
  auto previousAnimEvent = CharacterBase::PresentAnimEvent.function();
  auto previousHitParticle = SkillFX_Base::SpawnHitParticle.function();
  auto previousHitSound = SkillFX_Base::PlayHitSound.function();
  auto previousSkillVoice = CharacterSkill_Active::PlaySkillVoice.function();
  if (!CharacterBase::PresentAnimEvent) {
    SkillPresentation::Install([](const std::string& name) {
      const EffectTemplates::CodeEffect* sample = EffectTemplates::Find(name);
      return sample != nullptr && sample->looping;
    });
  }
  static_cast<engine::ManualTimeSource&>(m.world->time_source())
      .set_step(static_cast<double>(Battle::Constants::TARGET_DELTA_TIME) * options.stepsPerFrame);

  // What the campaign entry replaces while it runs, put back at the end.
  auto previousGoto = BattleSetupServices::GotoBattleScene.function();
  BattleSceneServices* previousScene = BattleSceneServices::Installed;
  BattleResultServices* previousResult = BattleResultServices::Installed;
  auto previousFactory = NetworkManager::TransportFactory.function();
  const std::string previousLive = GameServer::curLiveAddress;
  const DefineManager::SERVER_MODE previousMode = DefineManager::ServerMode;
  m.scene = RecordingBattleSceneServices();
  m.result = RecordingBattleResultServices();
  m.transport = nullptr;
  if (campaign) {
    BattleSceneServices::Installed = &m.scene;
    BattleResultServices::Installed = &m.result;
    m.result.throughNetwork = true;
    m.result.onResultPopup = options.showResult;
    GameServer::curLiveAddress = options.gameServer.empty() ? kServer : options.gameServer;
    DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
    if (options.gameServer.empty()) {
      NetworkManager::TransportFactory = [&m] {
        auto t = std::make_unique<engine::http::ScriptedTransport>();
        m.transport = t.get();
        return t;
      };
    } else {
      NetworkManager::TransportFactory = nullptr;
    }
    NetworkManager::Instance()->HttpClient();
  }

  DataStorage::DATA_BATTLE::SetFast(2);
  DataStorage::DATA_BATTLE::SetAuto(options.autoPlay);
  InGameController& c = *InGameController::Instance();

  BattleOutcome out;
  m.out = &out;
  m.keepHashes = options.keepHashes && options.digests;
  m.digests = options.digests;
  m.simulated = (options.guildWar && !options.presentation) || arena;
  m.played = false;
  if (m.keepHashes) out.hashes.reserve(static_cast<size_t>(options.maxSteps) + 256);
  const bool entered = campaign ? m.EnterCampaign(options) : (m.SpawnDirect(options), true);
  if (entered && !campaign && options.display) options.display(c);
  bool gameOver = false;
  bool resultTaken = false;
  bool shownFightSkipped = false;
  int32_t framesAfterResult = 0;
  // The battle's last word: its result popup, a box (a failed finish, the ranked season's break),
  // or the statistics a replay chosen from a record ends with.
  auto popupOpened = [&] {
    for (const std::string& a : m.result.asked)
      if (a.rfind("ResultPopup_", 0) == 0 || a.rfind("MessageBox ", 0) == 0 ||
          a.rfind("ShowBattleGraph ", 0) == 0)
        return true;
    return false;
  };
  // Frames that run no step (the entry, the finish reply) are few; the frame bound only guards a
  // stalled battle.
  while (entered && out.steps < options.maxSteps && out.frames < 4 * options.maxSteps) {
    // A game server of the caller answers in its own time: frames wait for its reply.
    if (!options.gameServer.empty() && NetworkManager::RequestsInFlight() > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The ranked PvE's break, as the battle's checks ask the client's services for it.
    if (IsContentEntry(options) && options.contentMode == Battle::GameModeType::PVE_RANKING)
      m.result.breakTime = m.services.pveRankingBreak =
          PveRankingManager::Instance()->IsBreakTime().first;
    m.world->tick();
    ++out.frames;
    // The arena's finish reply asks for the shown fight: it starts from the same seed (the set-up
    // starts it after a simulation) and is skipped at once to its result popup.
    const auto& asked = m.result.asked;
    if (arena && !shownFightSkipped &&
        std::ranges::find(asked, std::string("StartShownFight arena")) != asked.end()) {
      shownFightSkipped = true;
      BattleStageManager::Instance()->StartBattleFromBattleScene();
      c.SkipArena();
      continue;
    }
    // The game over (a wiped side or the time limit) ends in the phase NONE with the result popup.
    if (m.Ended(c)) gameOver = true;
    if (!gameOver || c.CurGameState != Battle::InGameStateType::NONE) continue;
    if (!resultTaken) {
      // The texts as the finish request took them, in the frame of the result.
      resultTaken = true;
      out.statistics = c.GetBattleGraphData();
      out.hpmp = c.GetUnitHPMPString();
    }
    // A finish request's reply opens the popup or the failure's box a frame or so later; a
    // failure that restarts the game opens neither, so the wait is bounded (ten seconds of frames).
    if (!campaign || popupOpened() || ++framesAfterResult > kResultWaitFrames) break;
  }
  out.decided = gameOver && c.CurGameState == Battle::InGameStateType::NONE;
  out.win = c.IsBattleWin();
  out.timeOut = c.m_fCurLimitTime < 1.0f;
  out.limitLeft = c.m_fCurLimitTime;
  out.battleSeconds = c.m_fCurPlayTime;
  out.replayText = c.GetReplayData();
  out.seed = c.m_nRandomSeed;
  for (const auto& slot : c.m_lisGraphValue) {
    if (!slot) continue;
    out.damageDealt += slot->TotalDamage;
    out.kills += slot->Kills;
  }
  for (const auto& u : c.Units_Allies_Current) out.alliesLeft += u.get() != nullptr ? 1 : 0;
  for (const auto& u : c.Units_Enemies_Current) out.enemiesLeft += u.get() != nullptr ? 1 : 0;
  for (const std::string& asked : m.services.asked)
    if (asked.rfind("PlaySound ", 0) == 0 || asked.rfind("PlayForIngameVoice ", 0) == 0)
      out.sounds.push_back(asked);
  out.particles = engine::ParticleLog::calls();
  if (!resultTaken) {
    out.statistics = c.GetBattleGraphData();
    out.hpmp = c.GetUnitHPMPString();
  }
  if (entered && campaign && options.afterResult) {
    options.afterResult([&m] { m.world->tick(); });
  }
  c.OnSyncUpdate.remove(&m, &Impl::OnStep);
  InGameController::OnCallSpawnUnits.remove(&m, &Impl::OnSpawn);
  BattleStageManager::Instance()->CurrentStageReplayData.clear();
  out.finalPhase = static_cast<int32_t>(c.CurGameState);
  for (const auto& u : c.Units_All_Current) out.units += u.get() != nullptr ? 1 : 0;
  if (m.transport != nullptr) {
    for (const auto& r : m.transport->requests()) out.requests.push_back(Received(r));
  }
  out.resultAsks = m.result.asked;
  if (options.maze) {
    for (const ConditionHeroData& e : MazeManager::Instance()->GetMazeHeroDataList())
      out.mazeParty.push_back(std::to_string(e.hero->heroid) + ":" + std::to_string(e.hpPercent) +
                              "/" + std::to_string(e.mpPercent));
  }

  Singleton::AbleInstance::isAble = false;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
  // The pools' copies go with the world they live in.
  m.pools.Clear();
  m.world.reset();
  m.transport = nullptr;
  Singleton::Component::SingletonComponent<>::DontDestroyParent.reset();
  Singleton::AbleInstance::isAble = true;
  InGamePools::Installed = m.previousPools;
  InGameServices::Installed = previousServices;
  CharacterBase::PresentAnimEvent = previousAnimEvent;
  SkillFX_Base::SpawnHitParticle = previousHitParticle;
  SkillFX_Base::PlayHitSound = previousHitSound;
  CharacterSkill_Active::PlaySkillVoice = previousSkillVoice;
  Battle::Constants::BattleConstants = previousConstants;
  Battle::Constants::Audios = previousAudios;
  Battle::Constants::Names = previousNames;
  BattleSetupServices::GotoBattleScene = previousGoto;
  BattleSceneServices::Installed = previousScene;
  BattleResultServices::Installed = previousResult;
  NetworkManager::TransportFactory = previousFactory;
  GameServer::curLiveAddress = previousLive;
  DefineManager::ServerMode = previousMode;
  Battle::ResetControllerClassWideState();
  return out;
}

}  // namespace headless
