#pragma once
// A row of tab buttons keyed by an enumeration. ButtonBase<T> is one button standing for one value
// of T, showing its plain sprite (name 0) or its selected one (name 1); ButtonMenuBase<T, K> is the
// row (K derives from ButtonBase<T>) that marks the button of the chosen value.
//
// Clicks travel through events that are static per T: every button of a T reports to the same
// two events, and every shown menu of that T follows every click, refreshing itself with the
// clicked value. A refresh raises OnClickSelfEvent once per button. The menu's ButtonType keeps
// the value of the last InitializeTab; screens follow clicks through OnClickEvent themselves.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"

template <class T>
class ButtonBase : public engine::Component {
 public:
  // The clicked button's value; shared by every button of T.
  static inline engine::Signal<T> OnClickEvent;
  // (index, selected) of each button a menu refreshes; shared by every button of T.
  static inline engine::Signal<int32_t, bool> OnClickSelfEvent;

  T m_ButtonType{};
  AtlasType m_AtlasType = AtlasType::NONE;
  engine::Ref<AtlasImage> m_ButtonImage;
  // Element 0: the plain sprite, element 1: the selected one.
  std::vector<std::string> m_arrButtonAtlasName;
  int32_t _nIndex = 0;

  T ButtonType() const { return m_ButtonType; }

  // The click handler of the button's control.
  void OnClick() {
    if (!OnClickEvent.empty()) OnClickEvent.raise(m_ButtonType);
  }

  // Stores the index, shows the state for the selected value and reports it.
  void InitializeButton(int32_t index, T selected) {
    _nIndex = index;
    ShowState(selected);
    if (!OnClickSelfEvent.empty()) OnClickSelfEvent.raise(index, m_ButtonType == selected);
  }

 private:
  // Without names or an image only the sprite change is skipped. SetAtlas does nothing when the
  // sprite is already the one shown.
  void ShowState(T selected) {
    AtlasImage* image = m_ButtonImage.get();
    if (m_arrButtonAtlasName.empty() || image == nullptr) return;
    const size_t name = m_ButtonType == selected ? 1 : 0;
    if (name >= m_arrButtonAtlasName.size()) return;  // a template with one name only
    image->SetAtlas(m_AtlasType, m_arrButtonAtlasName[name]);
  }
};

template <class T, class K>
class ButtonMenuBase : public engine::Component {
 public:
  using Button = ButtonBase<T>;

  // The buttons in display order.
  std::vector<engine::Ref<K>> m_liButton;
  // The loop bounds of the last refresh.
  int32_t nStartCount = 0;
  int32_t nEndCount = 0;
  // The index found by the last GetButton, -1 when none.
  int32_t nIndex = -1;

  // The value last given to InitializeTab; clicks do not change it.
  T ButtonType() const { return m_ButtonType; }

  void InitializeTab(T type) {
    m_ButtonType = type;
    Refresh(type);
  }

  // The first button standing for the value, or null; its index (or -1) goes to nIndex.
  Button* GetButton(T type) {
    nIndex = -1;
    for (size_t i = 0; i < m_liButton.size(); ++i) {
      K* b = m_liButton[i].get();
      if (b != nullptr && b->ButtonType() == type) {
        nIndex = static_cast<int32_t>(i);
        return b;
      }
    }
    return nullptr;
  }

 protected:
  // Shown: follows the clicks of every button of T (removed first, so never twice).
  void on_enable() override {
    Button::OnClickEvent.remove(this, &ButtonMenuBase::OnClickButton);
    Button::OnClickEvent.add(this, &ButtonMenuBase::OnClickButton);
  }
  void on_disable() override { Button::OnClickEvent.remove(this, &ButtonMenuBase::OnClickButton); }

 private:
  void OnClickButton(T type) { Refresh(type); }

  void Refresh(T selected) {
    nStartCount = 0;
    nEndCount = static_cast<int32_t>(m_liButton.size());
    for (int32_t i = nStartCount; i < nEndCount; ++i) {
      if (K* b = m_liButton[static_cast<size_t>(i)].get()) b->InitializeButton(i, selected);
    }
  }

  T m_ButtonType{};
};
