#pragma once
// The promotion popup: the owned heroes of a faction, from which the player picks the hero to
// promote (the main) and then its feeds under the grade-level row of the main's grade; the main's
// place and the feed places above the list; the promote button, which opens the confirmation with
// the values before and after; and the buttons of the fast and recommended lists. All server work
// goes through HeroPromoteManager.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/heroes/HeroPromoteManager.h"
#include "model/HeroClientRecords.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/TweenComponent.h"

class HeroCharcterWindow;
class HeroPropertySlotWindow;
class ParticleBase;

// A row of the list: the main and feed marks, the promotable mark, shade and lock when the hero
// cannot feed the chosen main, and the selectable row's effect, whose colour runs from white to
// the hero's grade colour and back over and over. A long press opens the hero's screen.
class HeroPromoteMaterialSlot : public HeroSlot {
 public:
  static constexpr const char* kFrameColors = "HeroFrameColors";
  static constexpr const char* kTemplate = "UI/Slot/HeroPromoteMaterialSlot";

  engine::Ref<engine::SceneObject> m_curMainSelect, m_curSubSelect, m_ableIcon;
  engine::Ref<TweenImageColor> m_curSelectEffect;  // an image with its colour tween
  float m_durationTime = 1.0f;                     // seconds of one tween cycle
  TweenColor32 m_cColor_Begin, m_cColor_Target;
  bool IsUnable = false;
  bool IsSelect = false;
  bool IsPromoteAble = true;
  std::function<void(HeroPromoteMaterialSlot*)> m_onClick;

  void Init(Shared<SHero> hero, int32_t property, std::function<void(HeroPromoteMaterialSlot*)> cb);
  void OnClick() override;
  // A selected row of type other than 0 is a feed, type 0 the main.
  void SetSelectCard(bool isSelect, int32_t type);
  void SetSelectAble(bool able);
  void SetUnAble(bool flag);
  void SetRedDot(bool flag);
};

// The main's place and the feed places.
class HeroPromoteFeedSlot : public HeroSlot {
 public:
  enum class SLOTTYPE : int32_t { CHARACTER_SLOT = 0, CHARACTER_OPECITY = 1, PLUS_SLOT = 2 };

  engine::Ref<engine::SceneObject> MountedCard, m_PlusIcon;
  bool m_isFeed = false;
  SLOTTYPE m_slotType = SLOTTYPE::PLUS_SLOT;
  float m_opacity = 0.5f;

  void Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick, SLOTTYPE kind);
  // An empty place showing `hero` at the given grade's frame, background and stars.
  void InitMaterialSlot(Shared<SHero> hero, int32_t grade,
                        std::function<void(Shared<SHero>)> onClick, SLOTTYPE kind);
  void UpdateSlotType(SLOTTYPE kind);
  void Release() override;
  // A filled place takes a change of its hero (record and level); a change of its hero or of
  // another hero of the same type draws the character of that hero's skin.
  void HandlerChangeEvent(const SHero& hero) override;

 private:
  void SetFilledLook(bool filled);
};

class ScrollContent_HeroPromote : public ScrollContent<HeroPromoteMaterialSlot> {};

class HeroPromoteInvenlView : public engine::Component {
 public:
  static constexpr const char* kNotMaterial = "ui_not_a_promotion_material";
  static constexpr const char* kLocked = "ui_Locked_hero";
  static constexpr const char* kMaxGrade = "ui_donot_promote_because_hero_max_grade";
  static constexpr const char* kAllSelected = "ui_all_hero_selection_is_complete";
  static constexpr const char* kNeedSame = "ui_localize_need_material_for_promote";
  static constexpr const char* kNeedPlus = "ui_localize_need_material_for_promote_plus";
  static constexpr const char* kEmptyWithMain = "ui_localize_skymaze_perfume_item_desc";
  static constexpr const char* kEmptyFaction = "ui_localize_heroslot_facation_empty";

  engine::Ref<ScrollContent_HeroPromote> ScrollContent_HeroPromoteMaterial;
  engine::Ref<HeroPromoteFeedSlot> _mCFeedSlotBaseMainTarget;
  std::vector<engine::Ref<HeroPromoteFeedSlot>> m_cFeedSlotSubTarget;
  engine::Ref<HeroCharcterWindow> m_cHeroCharacterWindow;  // the main's portrait
  engine::Ref<LocalizeString> m_noticeText;
  engine::Ref<ParticleBase> m_PromoteEffectIdle, m_PromoteEffectLight;
  int32_t m_nCurProperty = -1;
  std::vector<PromoteSHero> m_curPromoteList;
  std::vector<PromoteSHero> m_curPromotePossiableList;
  PromoteType m_ePromoteType = PromoteType::NONE;
  TableData::TableData_Unitgradelv TableGradelv;
  Shared<ZKShare::Define::SHero> m_sTargetMainHero;
  std::vector<Shared<ZKShare::Define::SHero>> m_listTargetSubHero;

  void Init();
  void Release();
  void SetPropertyIndex(int32_t index);
  std::vector<int32_t> GetPromoteFeeds() const;
  const std::vector<Shared<ZKShare::Define::SHero>>& GetFeedsHero() const {
    return m_listTargetSubHero;
  }
  const Shared<ZKShare::Define::SHero>& GetTargetSHero() const { return m_sTargetMainHero; }
  bool UseTargetHero() const { return m_sTargetMainHero != nullptr; }
  bool InValidMainTarget() const;
  // The list shown: the main and its possible feeds with a main, else every hero of the filter.
  const std::vector<PromoteSHero>& ShownList() const;
  // Shows the effect and plays it in place, looping or once, at the speed.
  static void PlayParticle(ParticleBase* effect, bool loop, float speed);

  void HandlerHeroPrmoteRegisterCard(HeroPromoteMaterialSlot* row);
  void HandlerFeedSubUnRegister(Shared<ZKShare::Define::SHero> hero);
  void ClearSlotInven(bool playSound);

 private:
  void UpdateHeroPromote();
  void SetHeroSlot(int32_t index, HeroPromoteMaterialSlot* row);
  void ShowPortrait(const Shared<ZKShare::Define::SHero>& hero);
  void RegisterMainCard(HeroPromoteMaterialSlot* row);
  void RegisterSubCard(HeroPromoteMaterialSlot* row);
  void ProcessViewbySubCard(HeroPromoteMaterialSlot* row);
  void ProcessUnRegisterSubCard(const Shared<ZKShare::Define::SHero>& hero);
  void RefillFeedPlaces(const Shared<ZKShare::Define::SHero>& shown);
  bool IsChosenFeed(const ZKShare::Define::SHero& hero) const;
  bool IsFeedOf(const ZKShare::Define::SHero& hero) const;
  HeroPromoteFeedSlot::SLOTTYPE EmptyKind() const;
  void OnResultPromote(const ZKShare::Define::SHero&);
  void OnResultMulti(const std::vector<Shared<ZKShare::Define::SHero>>&, bool, bool);
  void OnChangeAllHero();
};

class HeroPromotePopup : public PopupBase {
 public:
  static constexpr const char* kOverlap = "toast_hero_grade_overlap";
  static constexpr const char* kNoFeeds = "ui_localize_dont_select_unit_for_promote";

  engine::Ref<HeroPromoteInvenlView> m_cHeroPromoteInvenView;
  engine::Ref<HeroPropertySlotWindow> m_cHeroPropertySlotWindow;  // the faction filter bar
  engine::Ref<engine::SceneObject> m_obFastPromoteBtn, m_obReccPromoteBtn;

  bool isFastPromote() const { return !HeroPromoteManager::Instance()->FastPromotes.empty(); }
  bool isRecommendPromote() const {
    return !HeroPromoteManager::Instance()->RecommendPromotes.empty();
  }
  // Opened for a hero (its id as text, empty for none): the hero is chosen as the main when the
  // list holds it.
  void InitalizePopup(const std::string& heroId);
  void OnClick_Promote();
  void OnClick_FastPromote();
  void OnClick_Recommend();
  void OnClick_HelpWindow();
  void PromoteRecommendWindow(const HeroPromoteManager::Entries& list, bool isFast, bool isRec);
  void RefreshButtons();
  // Back or close: behind the black wipe the popup and the hero screen under it hide and the
  // view lets its choice go.
  void OnExit() override;

  // The popup's template and window; the hero screen's request for it by name
  // (InfoPopups "HeroPromotePopup.InitalizePopup(hero id)") opens it from then on.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void OnProperty(int32_t property);
  void OnResultPromote(const ZKShare::Define::SHero&);
  void OnResultMulti(const std::vector<Shared<ZKShare::Define::SHero>>& heroes, bool, bool);
};

// A side of the confirmation: the hero with its grade's title.
class HeroPromoteResultSlot : public HeroSlot {
 public:
  engine::Ref<AtlasImage> m_gradeColor, m_gradeIcon;
};

// The values before and after a promotion.
class HeroPromoteInfoView : public engine::Component {
 public:
  struct GradeView {
    engine::Ref<LocalizeString> cCombatPower, cMaxLevel, cAttack, cDefensive, cStrength;
  };
  GradeView m_sGradeView_Bef, m_sGradeView_Aft;
  engine::Ref<HeroPromoteResultSlot> m_cHeroSlotCache_Bef, m_cHeroSlotCache_Aft;

  void View(const Shared<ZKShare::Define::SHero>& before,
            const Shared<ZKShare::Define::SHero>& after);
  // The view's template on `frame`: the two slots and the two columns of values.
  static HeroPromoteInfoView* Build(engine::SceneObject& frame);
};

class HeroPromoteInfoPopup : public PopupBase {
 public:
  static constexpr const char* kWarningTitle = "ui_localize_camp_ascension";
  static constexpr const char* kWarningText = "ui_localize_promotion_highgrade_warning";

  engine::Ref<HeroPromoteInfoView> m_cHeroPromoteInfoView;
  std::vector<engine::Ref<HeroSlot>> m_cHeroSlotFeeds;
  int32_t m_nMainHeroID = 0;
  bool m_bUseHighUnit = false;
  std::vector<Shared<ZKShare::Define::SHero>> m_nSubHeroFeed;

  void Init(const Shared<ZKShare::Define::SHero>& main,
            const std::vector<Shared<ZKShare::Define::SHero>>& feeds);
  void OnClick_Promote();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void Confirm();
};

// The parts the promotion screens share: the hero's portrait (its plate and skeletal character),
// hidden, and a particle effect, hidden.
namespace HeroPromoteTemplates {
HeroCharcterWindow* Portrait(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                             engine::ui::Vec2 size);
ParticleBase* Effect(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);
}  // namespace HeroPromoteTemplates
