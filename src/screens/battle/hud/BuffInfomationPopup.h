#pragma once
// The faction-buff information: all nine faction-bonus groups with their icons and texts, the
// groups active for one side of the battle in full colour with green text, the others greyed
// with white text. The faction-buff icons and the faction-buff button open it for their side.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/helpers/Helper_FactionBuff.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

class BuffInfomationPopup : public GuiBase {
 public:
  static constexpr size_t kGroups = 9;
  // Layout: the icons and texts of groups 1 to 9 (index 0 is group 1).
  std::array<std::vector<engine::Ref<AtlasImage>>, kGroups> m_BuffImages;
  std::array<std::vector<engine::Ref<LocalizeString>>, kGroups> m_BuffText;
  // The running index into the icon-name list.
  int32_t m_nIndex = 0;

  // The icon names go to groups 9, 8, 7, 6, 1, 2, 3, 4, 5 in this order; then each group shows
  // whether it is active for the side.
  void Init(Helper_FactionBuff::FactionBuffType eFactionBuffType);
  // Each image in order takes the next icon name, until the names run out (an absent image uses
  // one up too).
  void SetBuffImages(const std::vector<engine::Ref<AtlasImage>>& images);
  void SetBuffImageTextEnable(const std::vector<engine::Ref<AtlasImage>>& arrImage,
                              const std::vector<engine::Ref<LocalizeString>>& arrText,
                              int32_t nIndex, Helper_FactionBuff::FactionBuffType eFactionBuffType);
  // Hides, then the back sound.
  void OnExit() override;

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};

// A button that opens the faction-buff information of its side.
class FactionBuffPopupButton : public engine::Component {
 public:
  Helper_FactionBuff::FactionBuffType m_FactionBuffType = Helper_FactionBuff::FactionBuffType::Ally;
  void OpenBuffPage();
};

// Shows the information popup on the Front layer for the side.
void OpenBuffInformation(Helper_FactionBuff::FactionBuffType side);
