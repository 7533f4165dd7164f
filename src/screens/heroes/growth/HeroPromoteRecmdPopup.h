#pragma once
// The popups that close the promotion flow: the list of the automatic promotions (the fast or the
// recommended list), from which the player deselects entries and sends the rest in one multiple
// promotion, and the result of one promoted hero with its values before and after.

#include <cstdint>
#include <vector>

#include "content/heroes/HeroPromoteManager.h"
#include "engine/core/signal.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/popups/PopupBase.h"

class HeroPromoteInfoView;

// One automatic promotion: the main, its feeds, the main after the promotion and the selected
// mark.
class HeroRecommendSlot : public engine::Component {
 public:
  // Raised with the entry index when the row is tapped.
  static inline engine::Signal<int32_t> OnSelectedRecomend;

  engine::Ref<HeroSlotInventory> m_cMainTarget, m_cMainResult;
  std::vector<engine::Ref<HeroSlotInventory>> m_cFeeds;
  engine::Ref<engine::SceneObject> m_obSelect;
  bool IsSelect = true;
  int32_t m_nCurIndex = 0;

  void Init(const RecommendPromote& entry, int32_t index);
  void SetViewSelect(bool flag);
  void OnClick_Select();
};

class HeroPromoteRecmdPopup : public PopupBase {
 public:
  static constexpr const char* kFastInfo = "ui_localize_fast_promotion_desc";
  static constexpr const char* kRecommendInfo = "ui_localize_recommend_promotion_desc";
  static constexpr const char* kInfo = "ui_localize_promotion_info";

  engine::Ref<engine::SceneObject> m_listContent;  // the rows' parent
  std::vector<engine::Ref<HeroRecommendSlot>> m_rows;
  engine::Ref<LocalizeString> m_info;
  // The popup's own copies: the selection never changes the manager's lists.
  HeroPromoteManager::Entries m_recPromotes;
  bool m_isFastPromote = false;
  bool m_isRecPromote = false;

  void InitSetting(const HeroPromoteManager::Entries& entries, bool isFast, bool isRec);
  void OnClick_SendRequest();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void OnSelected(int32_t index);
};

class HeroPromoteResultPopup : public PopupBase {
 public:
  static constexpr const char* kSignatureActivated = "ui_localize_sig_activated";
  static constexpr float kSignatureToastSeconds = 1.5f;
  static constexpr float kSignatureToastRise = 650.0f;

  engine::Ref<HeroPromoteInfoView> m_cHeroPromoteInfoView;
  Shared<ZKShare::Define::SHero> m_sHeroPrivous;
  Shared<ZKShare::Define::SHero> m_sHeroResult;

  void SetInit(const Shared<ZKShare::Define::SHero>& hero);
  void OnExit() override;

  static void Register();
};
