#pragma once
// One stage card of the ranked PvE stage window: the challenge at the level the player reached,
// its title, the sides' sizes, the best score, the bonus of the day's bonus stage, the grade mark
// once every level is cleared, the stars, the difficulty's frame and the top-three mark. A tap
// starts the fight against that level.
//
// PveRankEmblemSlot is the league emblem: the league's level span, name and picture.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "model/define/PlayerRecords.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class PveStageEntity : public engine::Component {
 public:
  static constexpr const char* kScoreFormat = "score <color=yellow>{0}</color>";
  static constexpr const char* kVersusFormat = "{0} VS {1}";
  static constexpr const char* kNoTries = "ui_localize_not_enought_item";

  engine::Ref<LocalizeString> m_vsText;
  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_scoreText;
  engine::Ref<LocalizeString> m_bonusText;
  engine::Ref<engine::SceneObject> m_bonusParent;
  std::vector<engine::Ref<AtlasImage>> m_clearMarkers;
  engine::Ref<AtlasImage> m_gradeIcon;
  engine::Ref<AtlasImage> m_frame;
  engine::Ref<AtlasImage> m_top3Icon;

  Shared<ZKShare::Define::SPveStage> m_stageData;
  const TableData::TableData_Pvechallenge* m_challengeTableData = nullptr;
  int32_t m_number = 0;
  int32_t m_difficulty = 0;

  // Fills the card of the stage at list position `number` (0-based) for the difficulty.
  void InitializeEntity(Shared<ZKShare::Define::SPveStage> stage, int32_t number,
                        int32_t difficulty);
  // Starts the fight: a toast without tries left.
  void OnClick_This();

  // The challenge level a card shows: the level reached, at most the highest, at least 1.
  static int32_t CardLevel(int32_t lastedgrade, int32_t highest);
  // "{0}%" of a bonus rate text read as one float, times 100 in single precision and rounded
  // half to even; none when the text is no number.
  static std::optional<std::string> BonusText(std::string_view rate);
  // The top-three position (0-based) of the first equal score; none for a score of 0 or none equal.
  static std::optional<int32_t> Top3Position(const std::vector<int32_t>& top3, int32_t score);
  // The number of entries of a comma-separated formation text.
  static int32_t FormationSize(std::string_view formation);

 private:
  const ZKShare::Define::SPveStage::SData* Entry() const;
};

class PveRankEmblemSlot : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_emblem;
  engine::Ref<LocalizeString> m_level;
  engine::Ref<LocalizeString> m_noblityText;
  const TableData::TableData_Pvenoblity* m_noblity = nullptr;

  // Without the league's row the slot stays as it was.
  void InitSlot();
};

namespace PveRankingTemplates {
// The card "UI/Slot/PveStageEntity" (three stars) and the emblem "UI/Slot/PveRankEmblemSlot".
void Register();
}  // namespace PveRankingTemplates
