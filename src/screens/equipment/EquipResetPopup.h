#pragma once
// The faction-bonus reroll of one worn piece, in two steps: the reroll request pays the cost and
// proposes a faction, which the screen shows; the player then saves it (the confirmation request
// makes it the piece's bonus) or returns to the old one. The unconfirmed proposal is kept in the
// device settings, so reopening the screen for the same piece shows it again, even after a
// restart; opening it for any piece forgets it.

#include <cstdint>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroPropertySlot.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/LocalizeString.h"

class AtlasImage;

class EquipResetPopup : public PopupBase {
 public:
  // (hero, piece) after a confirmed reroll.
  static inline engine::Signal<Shared<ZKShare::Define::SHero>, Shared<ZKShare::Define::SEquip>>
      OnChangeFactionEvent;

  engine::Ref<ItemBoxBase> m_ItemBox;
  std::vector<engine::Ref<HeroPropertySlot>> m_liPropertySlot;
  engine::Ref<engine::ui::Button> m_CancelButton;
  engine::Ref<LocalizeString> m_CancelLabel;
  engine::Ref<engine::ui::Button> m_ConfirmButton;
  engine::Ref<LocalizeString> m_ConfirmLabel;
  engine::Ref<engine::SceneObject> m_MaterialGroup;
  engine::Ref<AtlasImage> m_MaterialIcon;
  engine::Ref<LocalizeString> m_MaterialAmount;

  void InitializePopup(const Shared<ZKShare::Define::SEquip>& piece);
  void OnClickConfirm();
  void OnClickCancel();
  void OnClickExit() { OnExit(); }
  void CallbackResetFactionBonus(int32_t factionid);
  void OnExit() override;

  bool IsPlayReset() const { return m_bIsPlayReset; }
  bool IsPlayingAnimation() const { return m_bIsPlayingAnimation; }
  const Rewards& Material() const { return m_MaterialInfo; }

  static void Register();

 protected:
  void OnDelete() override;

 private:
  void InitializeSlot(int32_t proposal);
  void SetMaterial();
  bool IsVaildRequireItem() const;
  void StartAnimation(int32_t faction);
  engine::Sequence CoAnimation(int32_t faction);
  void AskCaution(std::function<void()> onYes);

  Shared<ZKShare::Define::SEquip> m_EquipInfo;
  Rewards m_MaterialInfo;
  bool m_bIsPlayReset = false;
  bool m_bIsPlayingAnimation = false;
  engine::SequenceSlot m_ieAnimation;
};
