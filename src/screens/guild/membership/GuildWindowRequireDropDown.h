#pragma once
// The drop-down of a guild's join type (anyone at once, by approval, nobody). Its user shows it,
// sets the current type with InitializeDropdown and reads the choice from OnChangeDropdownEvent;
// choosing an option renames the drop-down and closes its list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/ServerEnums.h"
#include "ui/widgets/LocalizeString.h"

class GuildWindowRequireDropDown : public engine::Component {
 public:
  using AcceptType = ZKShare::Define::GuildAcceptType;
  struct GuildRequireToggle {
    AcceptType type = AcceptType::IMMEDIATELY;
    std::string keyName;
    engine::Ref<engine::ui::Toggle> toggle;
  };

  std::vector<GuildRequireToggle> m_liToggle;
  engine::Ref<engine::SceneObject> m_ToggleBackground, m_ToggleTemplete, m_ToggleArrow;
  engine::Ref<LocalizeString> m_MainText;
  bool m_bIsShow = false;
  // The entry of the current choice; -1 when the last type asked for has none.
  int32_t _nArrIndex = -1;

  // An option was turned on.
  engine::Signal<AcceptType> OnChangeDropdownEvent;

  void InitializeDropdown(AcceptType type);
  // The label of the type's entry; a type without an entry keeps the label.
  void SetDropdownName(AcceptType type);
  void ViewDropdown(bool isShow);
  void SetDropdown();
  void ToggleDropdown() { ViewDropdown(!m_bIsShow); }
  void HandlerDropDown(AcceptType type);

  // A drop-down with one option per join type under `parent`.
  static GuildWindowRequireDropDown* Build(engine::SceneObject& parent, const char* name,
                                           engine::ui::Vec2 pos);

 protected:
  void on_enable() override;
  void on_disable() override;
};
