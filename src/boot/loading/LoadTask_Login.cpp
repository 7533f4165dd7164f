#include "boot/loading/LoadTask_Login.h"

#include <memory>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "battle/BattleConstants.h"
#include "battle/presentation/AudioManager.h"
#include "boot/GameManager.h"
#include "boot/startup/LobbyManagers.h"
#include "boot/startup/StartupPublisher.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/housing/HousingManager.h"
#include "content/items/EnumParserManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "content/shop/CashShopManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeManager.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Manager.h"
#include "model/DataStorage/Option_Game.h"
#include "tables/BalanceManager.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"
#include "screens/lobby/DialogManager.h"

namespace {

template <class M>
bool Start(bool& ok) {
  if (!ok) return false;
  if (LoadTask_LoginProcess::OnManagerStart) LoadTask_LoginProcess::OnManagerStart(engine::type_name<M>());
  ok = M::Instance()->Initialize();
  if (!ok) engine::log::error("post-login load: " + engine::type_name<M>() + " failed to start");
  return ok;
}

}  // namespace

bool LoadTask_LoginProcess::InitializeManagers() {
  bool ok = true;
  Start<QuestManager>(ok);
  Start<TutorialManager>(ok);
  Start<CashShopManager>(ok);
  Start<RedDotManager>(ok);
  Start<MazeManager>(ok);
  Start<ContentShopManager>(ok);
  Start<UIScreenEffectManager>(ok);
  Start<EnumParserManager>(ok);
  Start<EventManager>(ok);
  Start<GuildManager>(ok);
  Start<TimeEventManager>(ok);
  Start<DialogManager>(ok);
  Start<DungeonManager>(ok);
  Start<TriggerManager>(ok);
  Start<TimeManager>(ok);
  Start<WorldBossManager>(ok);
  Start<HousingManager>(ok);
  return ok;
}

engine::Sequence LoadTask_LoginProcess::OnProcess() {
  // 1. The text tables of the stored language.
  SetDescription("Loading Localize Resource..");
  auto result = std::make_shared<int>(0);  // 0 waiting, 1 success, -1 failure
  BalanceManager::Instance()->Send_LocalizeGetData(DataStorage::Option_Game::LanguageCode(),
                                                   [result](bool ok) { *result = ok ? 1 : -1; });
  // A named wait: a temporary holding a capture would be destroyed twice.
  engine::PredicateWait wait = engine::until([result] { return *result != 0; });
  co_await wait;
  if (*result < 0) {
    GuiManager::ShowQuitGame({"Error", "Failed Localize Loaded initialize"});
    co_await engine::forever();
  }

  // 2. The full texts of the chosen language replace the shipped common ones.
  LocalizeManager::Instance()->InitLocalize(false);
  co_await engine::next_frame();

  // 3.
  SetDescription("Checking resource integrity..");
  GameManager::Instance()->Initialize();
  co_await engine::next_frame();

  // 4. Local options, the heroes' skeleton data, the campaign map paths.
  DataStorage::Manager::Init();
  GameDataManager* data = GameDataManager::Instance();
  if (data->SkeletalAnim) data->SkeletalAnim->Init();
  data->InitializeMapPath();
  co_await engine::next_frame();

  // 5. Fonts (no change event), object pools, battle constants.
  LocalizeManager::Instance()->LoadFont(false);
  ObjectPoolManager::Instance()->Init();
  Battle::Constants::InitializeOrRestart();
  co_await engine::next_frame();

  // 6.
  InitializeManagers();
  co_await engine::next_frame();

  // 7.
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX,
                                 ButtonSound::Effect_Game_Entry, false, false, 1.0f);
  if (StartupPublisher* p = StartupPublisher::Get()) p->Log_LoadDataComplete();
  OnTaskDone();
}

engine::Sequence LoadTask_StartToMainScene::OnProcess() {
  // The handlers set a shared state (0 waiting, 1 answered, -1 failed): a restart may end the
  // batch (and this task) before they come.
  auto result = std::make_shared<int>(0);
  auto failed = [result](int32_t code) {
    *result = -1;
    OpenFailedCallBox(code);
  };
  AccountManager::Instance()->Send_AccountFirst(
      [result, failed] {
        AccountManager::Instance()->Send_AccountNew([result] { *result = 1; }, failed);
      },
      failed);
  // A named wait: a temporary holding a capture would be destroyed twice.
  engine::PredicateWait wait = engine::until([result] { return *result != 0; });
  co_await wait;
  if (*result < 0) co_await engine::forever();  // the failure's box restarts the game
  bIsUpdate = true;
  OnEventSceneAnimationCall.raise();
  // 3. What the title and the first data freed goes before the main scene, then done.
  engine::Resources::reclaim_memory();
  engine::Resources::unload_unused();
  OnTaskDone();
  if (StartupPublisher* p = StartupPublisher::Get()) p->SetCrashlyticsLog("MainScene");
}
