#pragma once
// One button that cycles through a fixed list of views: a click shows the next view (after the
// last, the first) with its toast. The callback follows every change, also from InitTab and
// Clear; without views nothing happens at all.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/presentation/ButtonSound.h"
#include "engine/core/component.h"

struct SingleTabData {
  engine::Ref<engine::SceneObject> go;
  std::string toastMessage;  // a text key shown for a second when the view is reached by a click
};

class SingleTab : public engine::Component {
 public:
  using Callback = std::function<void(int32_t)>;

  ButtonSound m_onClickSound = ButtonSound::Btn_Normal;
  std::vector<SingleTabData> m_tabs;  // set on the template
  int32_t m_currentIndex = 0;
  Callback m_callBack;

  // Stores the callback and shows the view (no toast).
  void InitTab(int32_t index, Callback callback);
  // Shows only the view at index, its toast when asked, then calls back with the index.
  void UpdateTab(int32_t index, bool toast);
  // Shows view 0 (calling back) and drops the callback.
  void Clear();
  void OnClick();
};
