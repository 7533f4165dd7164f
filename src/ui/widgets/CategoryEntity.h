#pragma once
// The banner entity of one category of a content: a background, a title, a season countdown, two
// info panels and a top-right button, filled by a subclass for its category value T.

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/SeasonTimeText.h"

// One info panel of a category entity: a title, a description and an optional icon.
class CategoryEntityInPanel : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<LocalizeString> m_Desc;
  engine::Ref<AtlasImage> m_Icon;

  // Both texts as keys without parameters; the icon's sprite at its native size when there is an
  // icon.
  void InitializePanel(std::string title, std::string desc, AtlasType atlas, std::string sprite) {
    if (LocalizeString* t = m_Title.get()) t->SetLocaleKey(std::move(title));
    if (LocalizeString* d = m_Desc.get()) d->SetLocaleKey(std::move(desc));
    if (AtlasImage* icon = m_Icon.get()) {
      icon->SetImage(atlas, std::move(sprite));
      icon->SetNativeSize();
    }
  }
};

template <class T>
class CategoryEntityBase : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_Background;
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<SeasonTimeText> m_SeasonText;
  engine::Ref<CategoryEntityInPanel> m_LeftPanel;
  engine::Ref<CategoryEntityInPanel> m_RightPanel;
  engine::Ref<CustomButton> m_TopRightButton;
  engine::Ref<AtlasImage> m_TopRightBtnIcon;
  engine::Ref<LocalizeString> m_TopRightBtnText;
  T eCategoryType{};

  // Stores the category, then fills background, season text, panels, title and button.
  virtual void InitializeEntity(T category) {
    eCategoryType = category;
    SetBackground();
    SetSeasonText();
    SetPanel();
    SetTitleText();
    SetTopRightButton();
  }

  void SetActiveLeftPanel(bool on) { SetActiveOf(m_LeftPanel.get(), on); }
  void SetActiveRightPanel(bool on) { SetActiveOf(m_RightPanel.get(), on); }
  void SetActiveTopRightButton(bool on) { SetActiveOf(m_TopRightButton.get(), on); }
  void SetActiveSeasonText(bool on) { SetActiveOf(m_SeasonText.get(), on); }

 protected:
  virtual void SetBackground() = 0;
  virtual void SetSeasonText() = 0;
  virtual void SetPanel() = 0;
  virtual void SetTopRightButton() = 0;
  virtual void SetTitleText() = 0;
  virtual void OnClick() = 0;

 private:
  static void SetActiveOf(engine::Component* part, bool on) {
    if (part) part->object().set_active(on);
  }
};
