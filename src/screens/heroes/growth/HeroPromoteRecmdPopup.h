#pragma once
// The popups that close the promotion flow: the list of the automatic promotions (the fast or the
// recommended list), from which the player deselects entries and sends the rest in one multiple
// promotion, and the result of one promoted hero with its values before and after.

#include <cstdint>
#include <vector>

#include "content/heroes/HeroPromoteManager.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HeroCharcterWindow;
class HeroPromoteInfoView;
class ParticleBase;

// One automatic promotion: the main, its feeds, the main after the promotion and the selected
// mark.
class HeroRecommendSlot : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Slot/HeroRecommendSlot";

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

class ScrollContent_RecPromote : public ScrollContent<HeroRecommendSlot> {};

class HeroPromoteRecmdPopup : public PopupBase {
 public:
  static constexpr const char* kFastInfo = "ui_localize_fast_promotion_desc";
  static constexpr const char* kRecommendInfo = "ui_localize_recommend_promotion_desc";
  static constexpr const char* kInfo = "ui_localize_promotion_info";

  engine::Ref<ScrollContent_RecPromote> scrollContentRecPromote;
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

// The result of one promotion: the hero's portrait with its newest star coming in, the values
// before and after, the level-up effect once, and half a second later the hero's win animation.
class HeroPromoteResultPopup : public PopupBase {
 public:
  static constexpr const char* kSignatureActivated = "ui_localize_sig_activated";
  static constexpr float kSignatureToastSeconds = 1.5f;
  static constexpr float kSignatureToastRise = 650.0f;
  static constexpr float kWinDelay = 0.5f;
  static constexpr int32_t kWinLoops = 999;

  engine::Ref<HeroCharcterWindow> m_cHeroNameWindow;
  engine::Ref<HeroPromoteInfoView> m_cHeroPromoteInfoView;
  engine::Ref<ParticleBase> m_LvupEffect;
  Shared<ZKShare::Define::SHero> m_sHeroPrivous;
  Shared<ZKShare::Define::SHero> m_sHeroResult;

  void SetInit(const Shared<ZKShare::Define::SHero>& hero);
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Sequence CoWinAnimation();
  engine::SequenceSlot m_ieWin;
};
