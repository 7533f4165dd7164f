#pragma once
// A hero's name plate with its skeletal character, as the promotion screens show the hero being
// promoted. The character is optional: without one only the plate shows. While shown it follows
// the hero popup's change of that hero (same hero id or same hero kind) and redraws the
// character once its skeleton is loaded.

#include <cstdint>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroInfoWindows.h"
#include "tables/SkeletalAnimData.h"
#include "tables/rows/UnitTables.h"

class HeroCharcterWindow : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;
  using Unitbase = TableData::TableData_Unitbase;

  static constexpr const char* kIdle = "idle";

  engine::Ref<HeroNameWindow> m_cHeroNameWindow;
  engine::Ref<engine::anim::UiSkeleton> m_Character;  // may be absent
  Shared<SHero> m_HeroInfo;
  const Unitbase* m_BaseInfo = nullptr;

  virtual ~HeroCharcterWindow() = default;

  // The plate of the hero (its newest star animated when asked) and, with an asset, the
  // character of the hero's shown unit.
  void Init(Shared<SHero> hero, const SkeletonDataAsset& asset, bool isStarAnimation);
  // The plate of the unit row and, with an asset, its character.
  void Init(const Unitbase* unit, const SkeletonDataAsset& asset);
  // The character of the unit (by id or row; the asset the row names is the one drawn): idle,
  // looping, in the row's skeleton skin (the hero's worn skin with a hero), and linked to the
  // skill animation cycle. Nothing without a character graphic.
  void InitalizeCharacter(const SkeletonDataAsset& asset, int32_t unitId);
  void InitalizeCharacter(const SkeletonDataAsset& asset, const Unitbase* unit);
  // Redraws the character when the skeleton of the hero's shown unit is loaded; else leaves it.
  void Refresh();

  virtual void BindEvent();
  virtual void RemoveEvent();
  virtual void HandlerChangeEvent(const SHero& hero);

 protected:
  void on_enable() override { BindEvent(); }
  void on_disable() override { RemoveEvent(); }
  void on_destroy() override { RemoveEvent(); }
};
