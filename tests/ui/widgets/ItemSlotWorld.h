/*
 * Lets item slots be built, clicked and read back in tests without real art or texts. SetUp writes
 * small atlas files into a temporary resource folder and installs a text lookup, and TearDown
 * removes the lookup and unloads the resources again. A test makes a slot under the front canvas,
 * fills it, raises its button through Click and compares the strings from Picture, Marks and
 * Tooltips. Loaded resources, the lookup and the tooltip list are shared by all tests, so a
 * derived fixture must run this SetUp before its own steps and this TearDown after them.
 */
#pragma once
// The item slot tests' world: every atlas a slot draws from holds every sprite name the sprite
// lists know (plus the fixed names below), the texts of a few keys are "key[params]", and a slot
// is described by what it shows: frame, background, icon and the visible marks.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Localize.h"
#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "model/DefineSpriteAtlas.h"
#include "support/TempPaths.h"
#include "ui/UiWorld.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/ItemSlotTemplate.h"

// A slot that counts its clicks.
class CountingSlot : public ItemBoxBase {
 public:
  int clicks = 0;
  // Replaces the slot's own click reaction, so a test can count clicks without any popup being
  // requested.
  void OnClick() override { ++clicks; }
};

namespace uitest {

class ItemSlotWorld : public UiWorld {
 protected:
  // Sprite names used by tests beyond the lists'.
  static std::vector<std::string> ExtraSprites() {
    return {"Icon_Equipment1",
            "Icon_Potion",
            "Icon_Stone",
            "Hero_Face",
            "Skin_Face",
            "Sword",
            "Relic",
            "Frame_Gold",
            "Icon_Sofa_Big1",
            "Character_Frame7+",
            "Character_Slot7_2",
            "Skin_Slot1",
            "Square_Frame1"};
  }
  void SetUp() override {
    UiWorld::SetUp();
    // Drops atlases that an earlier test loaded, so the files written below are the ones read.
    engine::Resources::unload_all();
    using D = DefineSpriteAtlas;
    std::vector<std::string> names = ExtraSprites();
    for (const D::Names* list :
         {&D::ITEMSLOTFRAME, &D::ITEMSLOTBACKGROUND, &D::EQUIPSLOTFRAME, &D::EQUIPSLOTBACKGROUND,
          &D::HEROSLOTFRAME, &D::HEROSLOTBACKGROUND, &D::HEROSKINFRAME, &D::DEFAULTSQUAREBACKGROUND,
          &D::PROPERTYICON, &D::COIN, &D::CASH, &D::EXP, &D::VIP, &D::ROYALPASSEXP,
          &D::BATTLEPASSEXP, &D::RESETQUESTPOINT, &D::DUNGEON_ITEM_ICON_BIG}) {
      // The lists are joined without removing repeats, and every atlas gets the full set, so a
      // test must check the atlas name too; a wrong atlas would still find the sprite.
      names.insert(names.end(), list->begin(), list->end());
    }
    std::string json = R"({"sprites": [)";
    for (size_t i = 0; i < names.size(); ++i) {
      if (i) json += ",";
      // Names go into the JSON unescaped, so a new sprite name must not contain quotes or
      // backslashes.
      json += R"({"name": ")" + names[i] + R"(", "rect": [0, 0, 100, 100]})";
    }
    json += "]}";
    for (const char* atlas : {"UICOMMON", "UIICON", "UIUNIT", "UIEQUIPMENT", "UIARTIFACT",
                              "UISKINROOM", "UIDECORATEPROFILEFRAME"}) {
      ASSERT_TRUE(
          engine::fs::write_all(
              temp.paths().resources / "Atlas" / (std::string(atlas) + ".spriteatlas"), json)
              .ok());
    }
    // A known key shows itself and its parameters, so event_common_day with "3" reads
    // "event_common_day[3]". Any other key gives no text, which leaves the caller to its own
    // handling of a missing one.
    Localize::SetLookup([](std::string_view key,
                           const std::vector<std::string>& params) -> std::optional<std::string> {
      for (const char* known : {"event_common_day", "tooltip_random_equipment_reward", "Frame_Name",
                                "ui_localize_time_hours"}) {
        if (key != known) continue;
        std::string s = std::string(key) + "[";
        for (size_t i = 0; i < params.size(); ++i) s += (i ? "," : "") + params[i];
        return s + "]";
      }
      return std::nullopt;
    });
    ItemBoxCache::OpenedTooltips.clear();
  }
  // The base world goes last, after the shared state set up on top of it has been undone.
  void TearDown() override {
    Localize::SetLookup(nullptr);
    ItemBoxCache::OpenedTooltips.clear();
    engine::Resources::unload_all();
    UiWorld::TearDown();
  }

  template <class T = CountingSlot>
  T* MakeSlot(const char* name = "ItemSlot") {
    return ItemSlotTemplate::Create<T>(gui->FrontCanvas()->object(), name);
  }

  // "atlas/name" of an image, "-" when hidden.
  static std::string Picture(AtlasImage* image) {
    // A null image and a hidden one both read "-", so a test can check for an empty picture
    // without looking at the object first.
    if (!image || !image->object().active_self()) return "-";
    return engine::enum_name(image->GetAtlasType()) + "/" + image->GetImageName();
  }
  // The visible marks in a fixed order; star groups as "grade:n" and "hero:n", n the stars lit.
  static std::string Marks(ItemBoxCache& c) {
    std::string s;
    auto add = [&s](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
    auto lit = [](const std::vector<engine::Ref<AtlasImage>>& row) {
      int n = 0;
      for (const auto& star : row) n += star->object().active_self() ? 1 : 0;
      return std::to_string(n);
    };
    if (c.m_Character->object().active_self()) add("character " + c.m_Character->GetImageName());
    if (c.m_DecoEffect->active_self()) add("deco");
    if (c.m_FactionParent->active_self()) add("faction " + c.m_FactionIcon->GetImageName());
    if (c.m_FactionEffect->object().active_self()) add("highlight");
    // Stars are counted only while their group is visible, so stars lit inside a hidden group do
    // not appear in the text.
    if (c.m_EquipGradeParent->active_self()) add("grade:" + lit(c.m_arrGradeStar));
    if (c.m_HeroGradeParent->active_self()) add("hero:" + lit(c.m_arrHeroStar));
    if (c.m_TimerParent->active_self()) add("timer " + c.m_TimerText->GetText());
    if (c.m_ItemTypeIcon->object().active_self()) add("kind");
    if (c.m_OriginalEpicIcon->object().active_self()) add("epic");
    if (c.m_checkIcon->object().active_self()) add("check");
    return s;
  }
  static void Click(ItemBoxBase& slot) {
    // Goes through the button's action instead of calling OnClick directly, so the wiring between
    // button and slot is tested too. The slot must already have its cache and button.
    slot.m_ItemRewardCache->m_BackgroundButton->m_ButtonAction.raise();
  }
  static std::string Tooltips() {
    std::string s;
    for (const TooltipTitleDesc& t : ItemBoxCache::OpenedTooltips) {
      s += (s.empty() ? "" : "; ") + t.title + " / " + t.desc;
    }
    return s;
  }

  // Owns the temporary folders. As a member it exists before SetUp writes the atlases and lasts
  // until after TearDown.
  testsupport::TempPaths temp;
};

}  // namespace uitest
