#pragma once
// The dungeon screen's panel of the party's lasting states: the jailed heroes (with the element
// wall they hold) and the attack and defence bonus or malus of the buff tiles. It refreshes on
// every change the dungeon manager announces while it is bound.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class DungeonStateEntity : public engine::Component {
 public:
  enum class STATE_TYPE : int32_t { JAIL = 0, ATK = 1, DEF = 2, WALL = 3, NULL_ = 4 };

  STATE_TYPE m_stateType = STATE_TYPE::NULL_;
  engine::Ref<AtlasImage> m_icon;
  engine::Ref<LocalizeString> m_value;

  bool IsShow() const;
  void Init();

  // "-15%" for -15, "+20%" for 20.
  static std::string BuffText(int32_t value);
};

class DungeonStateWindow : public engine::Component {
 public:
  std::vector<engine::Ref<DungeonStateEntity>> m_dungeonStateList;

  void InitWindow();
  void BindEvent();
  void RemoveEvent();
  void HandleUpdateWindow();

 protected:
  void on_disable() override { RemoveEvent(); }
};
