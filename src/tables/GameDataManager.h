#pragma once
// The start of the balance data: when the game data manager initializes, the table group loads
// every table and the table registry is built from it. A failure of either is shown in a message
// box whose only button restarts the game. It also keeps the sound settings, the cache of
// skeleton data assets and the stage paths of the chapter maps, and offers the skill lookups that
// combine several registry finders.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PathGroup.h"
#include "core/Singleton.h"
#include "core/SystemData.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "tables/SkeletalAnimData.h"
#include "tables/TableGroup.h"
#include "tables/registry/Index.h"
#include "tables/rows/SkillTables.h"

namespace GameDataUiDefine {

// The canvases a popup can open on, back to front.
#define ZK_ENUM_GameDataUiDefine_ELayerType(X) X(Back, 0) X(Front, 1) X(MostFront, 2)
ENGINE_ENUM(ELayerType, int32_t, ZK_ENUM_GameDataUiDefine_ELayerType)

}  // namespace GameDataUiDefine

// What the game data manager asks of the window manager: its table error boxes.
class GameDataUi {
 public:
  using ELayerType = GameDataUiDefine::ELayerType;

  virtual ~GameDataUi() = default;
  // Opens a message box on the layer. params are the title, the message and the button label;
  // closing it calls onAction with the answer.
  virtual void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                              bool isBgExit, std::vector<std::string> params) = 0;
};

// The stand-in for the window manager: it shows nothing and keeps every box it was asked for, in
// order, with the action of the box shown last, which a test can run by closing the box.
class RecordingGameDataUi final : public GameDataUi {
 public:
  struct Shown {
    ELayerType layer = ELayerType::Back;
    bool isYesNo = false;
    bool isBgExit = false;
    std::vector<std::string> params;
  };

  void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, std::vector<std::string> params) override {
    shown.push_back(Shown{eType, isYesNo, isBgExit, std::move(params)});
    boxAction = std::move(onAction);
  }

  // Closes the box shown last with the confirm answer.
  void Confirm() {
    if (auto action = std::move(boxAction)) {
      boxAction = nullptr;
      action(true);
    }
  }

  std::vector<Shown> shown;
  std::function<void(bool)> boxAction;
};

class GameDataManager : public Singleton::Data::SingletonData<GameDataManager> {
 public:
  // The error box titles and the button label.
  static constexpr const char* kLoadingErrorTitle = "밸런스데이터테이블 로딩 에러";
  static constexpr const char* kInitErrorTitle = "밸런스데이터테이블 초기화 에러";
  static constexpr const char* kRestartLabel = "Restart";

  // Set by start-up: the window manager's boxes (without one, a table error box is written to
  // the error log instead, so a failed start is never silent), the application version shown in
  // the loading error box and the application's data folder (the tool scenes read their tables
  // under it). Confirming either box restarts the game.
  static inline engine::HookSlot<GameDataUi> Ui{"GameDataManager::Ui"};
  static inline std::string ApplicationVersion;
  static inline std::string ApplicationDataPath;

  // The stage path points of every chapter map; none until the map paths are initialized.
  Shared<PathGroup> MapPath;
  // The sound settings, created anew at each initialization.
  Shared<SystemData> System;
  // The cache of skeleton data assets by name, created empty at each initialization.
  Shared<SkeletalAnimData> SkeletalAnim;

  // The group being built; kept only while the registry has not been built from it.
  Shared<TableData::TableGroup> mTableGroup;

  // Loads the stage paths of as many chapters as the registry counts into a new MapPath.
  void InitializeMapPath();
  // The stage path points of a map; nullptr when the map has none or the map paths were not
  // initialized yet.
  SharedList<PathData> GetMapPath(int _mapIndex) const;
  // The cached skeleton data asset of the name (letter case ignored); none for an empty or
  // unknown name, or before initialization.
  SkeletonDataAsset GetSkeletalAnimAsset(std::string_view _name) const;

  // The skills of a caster: without its basic attacks when `_ignoreDefault` is set, else all of
  // them; nothing for a caster without skills.
  const TableManager::Rows<TableData::TableData_Skillbase>* FindSkillList(int32_t _casterId,
                                                                          bool _ignoreDefault);
  // The level 0 to 4 of a hero's skill slot at a tier; the basic attack (slot 0) is always 1.
  int32_t GetCurSkillLV(int32_t _nUnitID, int32_t _nCurTier, int32_t _nSkillSlot);
  // Whether the unit's basic attack reaches only close by: its first basic-attack skill's sight
  // sizes add up to less than 2.8.
  bool IsRangerClassMelee(int32_t _nUnitID);
  // The effect rows of a skill at a skill level: for each effect id, the row of the highest level
  // at or below it, ordered by effect id. Nothing for skill 0.
  std::optional<TableManager::Rows<TableData::TableData_Skillfx>> GetSkillFXList2(
      int32_t _nSkillID, int32_t _nSkillLV);
  // An effect row at a level, falling back one level at a time down to level 1; a default row
  // (all zero and empty) when none is found.
  const TableData::TableData_Skillfx* FindSkillFXData(int32_t _nSkillFXID, int32_t _nSkillLV);

  // The detail text of a failed registry build: the message, a line break and an empty line,
  // then the lines of `trace` (CR LF apart in the text), joined by line breaks with none after
  // the last; nothing follows the empty line when the trace is empty, as in the registry's box,
  // which shows the registry's message alone.
  static std::string InitErrorDetail(std::string_view message, std::string_view trace);

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override {}

 private:
  void ShowTableError(const char* title, std::string message);
};
