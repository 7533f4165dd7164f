#pragma once
// The window announcing a hero of a newly met type. It shows nothing: each initialization closes
// it at once, and each closing lets the roster handle its next postponed announcement. While it
// is open the roster postpones announcements (the roster's "is the popup shown" hook).

#include "engine/core/scene_object.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"

class NewHeroPopup : public PopupBase {
 public:
  engine::Ref<AtlasImage> m_characterImage;
  engine::Ref<AtlasImage> m_backGroundImage;
  ZKShare::Define::SHero m_HeroInfo;                          // never filled
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;  // never filled

  void InitalizeNewHero(const TableData::TableData_Unitbase* unit);
  void InitalizeNewHero(const Shared<ZKShare::Define::SHero>& hero);
  // Only check that their image exists.
  void SetBackground() const {}
  void SetCharacterImage() const {}
  // Hides the window, then releases one postponed announcement of the roster.
  void OnExit() override;
  void Leave() {}
  void DeleteEvent() {}
  void ImportEvent() {}

  // Registers the window class with its template and installs the roster's hook.
  static void Register();
};
