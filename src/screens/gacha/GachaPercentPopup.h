#pragma once
// The published chances of a hero summon: one section per grade of the summon's drop pattern with
// the grade's total in its title, and under it every hero of the grade with its own chance,
// raised for wished heroes while the total stays (content/gacha/GachaRates.h). Grade 0 is the
// slime section: six slime rows sharing its total. Sections beyond the pattern's grades hide; a
// grade without a percent reads 0, and a grade without heroes shows an empty list.

#include <cstdint>
#include <string>
#include <vector>

#include "content/gacha/GachaRates.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/GachaFactionType.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One hero's row: its frame and background by grade, its icon and its chance ("0.5000%").
class GachaPercentCharacter : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_frame;
  engine::Ref<AtlasImage> m_backGround;
  engine::Ref<AtlasImage> m_icon;
  engine::Ref<LocalizeString> m_percent;

  void Init(int32_t unitId, float percent);
  // Slime row `index` from 1 ("slime_01").
  void InitSlime(int32_t index, float percent);

  // A chance as the rows show it: four decimals and "%".
  static std::string PercentText(float percent);
};

class ScrollContent_GachaPercentCharacter : public ScrollContent<GachaPercentCharacter> {};

// One grade's section: its title and its hero list.
class GachaPercentDesc : public engine::Component {
 public:
  // The height of a section without its list, and the wish slots that must all be filled.
  static constexpr float PADDING = 135.0f;
  static constexpr int32_t WISH_COUNT = GachaRates::kWishCount;

  engine::Ref<AtlasImage> m_Background;
  engine::Ref<LocalizeString> m_GradeName;
  engine::Ref<AtlasImage> m_GradeImage;
  engine::Ref<LocalizeString> m_Percent;
  engine::Ref<ScrollContent_GachaPercentCharacter> m_scrollContent;
  bool m_useTablePercent = true;
  int32_t m_grade = 0;
  float m_percent = 0.0f;
  GachaRates::Section m_section;

  void InitializeDesc(const TableData::TableData_Gacha& row, int32_t grade, float percent,
                      int32_t dropPattern, GachaFactionType factionType);
  // The rows shown: 6 for the slime section, else one per hero.
  int32_t RowCount() const;

 protected:
  void on_disable() override;

 private:
  void SetTitle();
  void HandleRow(int32_t index, GachaPercentCharacter* row);
};

class GachaPercentPopup : public PopupBase {
 public:
  std::vector<engine::Ref<GachaPercentDesc>> m_liPercentDesc;
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;
  TableData::TableData_Gacha m_GachaInfo;
  std::vector<std::string> m_arrGrade;
  std::vector<std::string> m_arrPercent;
  GachaFactionType m_factionType = GachaFactionType::None;

  // The summon row's sections, then the content sized one frame later.
  void InitializePopup(const TableData::TableData_Gacha& row);
  void OnExit() override;

  // Registers the window class, its template and the row template.
  static void Register();

 private:
  void SettingPercentDesc();
  engine::Sequence CoSize();
  engine::SequenceSlot m_size;
};
