#pragma once
// Choosing a guild's emblem and frame: every emblem of the guild levels' unlock lists (an emblem
// listed twice shows twice), locked in grey with its unlock level while the guild is below it,
// and, for an existing guild, the guild frames, greyed when not usable and with the expiry of an
// owned frame that lasts a while. Confirm hands the choice to the creation and settings popup.

#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "tables/registry/Index.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class GuildEmblemSettingSlot : public GuildEmblemSlot {
 public:
  // The tint of a slot locked or not usable (the art's grey material where it has one).
  static constexpr engine::Color kLockedTint{0.35f, 0.35f, 0.35f, 1.0f};

  engine::Ref<engine::SceneObject> m_selectObject;
  engine::Ref<LocalizeString> m_requireText;
  bool m_isUnlock = true;
  bool m_isSelected = false;
  // Whether the slot's frame may be used now.
  bool m_isUsableFrame = true;

  // Draws, unselects, then the lock of the emblem's unlock level against the guild's level.
  void InitEmblem(int32_t emblemIndex, int32_t frameIndex, int32_t guildLevel) override;
  // Locked, or a frame not usable: nothing; else the choice is raised and the slot selected.
  void OnClickEmblem();
  // The marker, and icon and frame tinted 0.5 while selected.
  void Selected(bool select);
  void SetMaterial(bool isUnlock);
  void SetRequireText(bool isUnlock, int32_t needLevel);
  void SetLocalText(const std::string& key, std::vector<std::string> param);
  void SetActiveText(bool enable);
  void SetTextSize(int32_t size);

  static constexpr const char* kTemplate = "UI/Slot/GuildEmblemSettingSlot";

 private:
  void InitReuire();
};

class ScrollContent_GuildEmblemSlot : public ScrollContent<GuildEmblemSettingSlot> {};

class GuildEmblemSettingPopup : public PopupBase {
 public:
  enum class GuildEmblemSetType : int32_t { ICON = 0, FRAME = 1, End = 2 };

  // A slot was chosen: its emblem and frame.
  static inline engine::Signal<int32_t, int32_t> OnClickEmblem;

  engine::Ref<engine::SceneObject> m_toggleParent;
  std::vector<engine::Ref<engine::ui::Toggle>> m_liToggle;
  engine::Ref<ScrollContent_GuildEmblemSlot> m_scrollContent;
  engine::Ref<GuildEmblemSlot> m_currentGuildEmblem;
  int32_t m_currentEmblemIndex = 0;
  int32_t m_currentFrameIndex = 1;
  std::vector<int32_t> m_emblemList;
  TableManager::Rows<TableData::TableData_Profileskin> m_frameList;
  bool m_frameListLoaded = false;
  GuildEmblemSetType currentToggleType = GuildEmblemSetType::FRAME;

  void InitPopup(GuildEmblemSetType eType);
  void UpdatePopup();
  // The emblems of the levels 1 to the highest in order, as their unlock lists give them.
  static std::vector<int32_t> EmblemList();
  void OnClick_Confirm();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void HandleChangeEmblem(int32_t icon, int32_t frame);
  void HandleScrollContent_Icon(int32_t index, GuildEmblemSettingSlot* slot);
  void HandleScrollContent_Frame(int32_t index, GuildEmblemSettingSlot* slot);
  void ShowType(GuildEmblemSetType type);
};
