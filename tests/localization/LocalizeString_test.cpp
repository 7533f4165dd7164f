// Localized labels across language changes, their fonts and sizes, and the scrolling label.

#include "ui/widgets/LocalizeString.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "localization/LocalizeFixture.h"
#include "ui/widgets/LocalizeEffect_Flow.h"

namespace {

// Checks how a label component fills the text component beside it on a scene object. The tests
// pick a language through the manager, give the label a key or a fixed text, and read the result
// from the text component or through the label itself. A label starts listening for language and
// font changes on the first tick after it is created, so tests that rely on such a change tick the
// world first. The setters need no tick: their effect is read straight after the call.
class LocalizedLabels : public loctest::LocalizeWorld {
 protected:
  void SetUp() override {
    LocalizeWorld::SetUp();
    StandardResources();
    // The second row names the column types and the texts start at the third. The marker <%1%>
    // stands for the first parameter, so "Hello <%1%>" with "Kim" gives "Hello Kim".
    Resource("Localize/LangCommon.csv",
             "key,KR,EN\nstring,string,string\n"
             "ui_greet,안녕 <%1%>,Hello <%1%>\nui_count,<%1%>개,<%1%> items\n");
  }

  // Adds the text component before the label. Each call also overwrites text_, so a test with two
  // labels must copy the pointer before it makes the second one.
  LocalizeString* Label(const char* name = "Label") {
    engine::SceneObject* o = world().create_object(name);
    text_ = o->add_component<engine::ui::Text>();
    return o->add_component<LocalizeString>();
  }

  // The text component of the latest Label() call, null until the first. The scene object holds
  // the component; this is only a view of it.
  engine::ui::Text* text_ = nullptr;
};

TEST_F(LocalizedLabels, KeysFollowTheLanguageAndCustomTextsStay) {
  LocalizeString* keyed = Label("Keyed");
  engine::ui::Text* keyedText = text_;
  LocalizeString* custom = Label("Custom");
  // The key is set while no language is loaded. The label has to remember key and parameter,
  // because nobody sets them again before the text is expected below.
  keyed->SetLocaleKey("ui_greet", {"Kim"});
  EXPECT_EQ(keyedText->text(), "") << "before any language the text is empty";
  custom->SetCustomText("Fixed");
  world().tick();  // first frame: the labels start listening

  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  EXPECT_EQ(keyedText->text(), "Hello Kim");
  EXPECT_EQ(custom->GetText(), "Fixed");

  Manager().ChangeLocale(LocaleLanguageType::Korean, true, false, true);
  EXPECT_EQ(keyed->GetText(), "안녕 Kim");
  EXPECT_EQ(custom->GetText(), "Fixed") << "a fixed text survives a language change";

  // A key without a row is shown as it is, so a missing translation is visible on the screen.
  keyed->SetLocaleKey("ui_nothing");
  EXPECT_EQ(keyed->GetText(), "ui_nothing");
}

TEST_F(LocalizedLabels, ParametersAreKeptOverwrittenOrDropped) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  LocalizeString* label = Label();
  label->SetLocaleKey("ui_count", {"3"});
  EXPECT_EQ(label->GetText(), "3 items");
  const std::vector<std::string>* before = &*label->paramList;
  label->SetParam({"4"});
  EXPECT_EQ(&*label->paramList, before) << "the same count overwrites in place";
  EXPECT_EQ(label->GetText(), "4 items");
  // Two values replace a list of one, so the stored list changes its length with the new
  // parameters.
  label->SetParam({"5", "6"});
  EXPECT_EQ(*label->paramList, (std::vector<std::string>{"5", "6"}));
  // An empty list removes the parameters altogether. The marker is then filled with
  // "paramError=1", where 1 is the number of the marker that found no value.
  label->SetParam({});
  EXPECT_FALSE(label->paramList.has_value());
  EXPECT_EQ(label->GetText(), "paramError=1 items");
}

TEST_F(LocalizedLabels, LabelsTakeTheLanguageFontOrTheBuiltInOne) {
  StoreLanguage(LocaleLanguageType::Korean);
  Manager().Initialize();
  LocalizeString* bold = Label("Bold");
  engine::ui::Text* boldText = text_;
  // The symbol is set before the first tick, so the label's first refresh already asks for the
  // right font.
  bold->fontSymbolType = Localize::FontSymbol::Font_Bold;
  LocalizeString* chat = Label("Chat");
  engine::ui::Text* chatText = text_;
  chat->fontSymbolType = Localize::FontSymbol::Font_Chat;
  world().tick();  // first frame: the labels subscribe and refresh
  EXPECT_EQ(boldText->font, "Arial") << "no fonts loaded yet";
  EXPECT_EQ(boldText->style, engine::ui::FontStyle::Bold);

  Manager().LoadFont(true);
  EXPECT_EQ(chatText->font, "KrChat");
  EXPECT_EQ(boldText->font, "Kr-Bold");
  EXPECT_EQ(boldText->style, engine::ui::FontStyle::Normal) << "a bold face needs no bold style";

  // English gives the bold label the regular face, so the bold style has to come back. The style
  // therefore depends on the font that was found, not on the symbol alone.
  Manager().ChangeLocale(LocaleLanguageType::English, true, false, true);
  EXPECT_EQ(boldText->font, "EnRegular");
  EXPECT_EQ(boldText->style, engine::ui::FontStyle::Bold);
}

TEST_F(LocalizedLabels, SizesFollowThePreferredSizeOfTheText) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  LocalizeString* label = Label();
  // Both flags are set before the text, since it is SetCustomText that resizes the rectangle here.
  // The label adds a margin of 1 to the preferred width and 5 to the preferred height.
  label->isRefreshPreferredWidth = true;
  label->isRefreshPreferredHeight = true;
  label->SetCustomText("0123456789");
  engine::ui::RectTransform& rect = engine::ui::rect_of(label->object());
  EXPECT_FLOAT_EQ(rect.rect().width, text_->preferred_width() + 1.0f);
  EXPECT_FLOAT_EQ(rect.rect().height, text_->preferred_height() + 5.0f);
}

TEST_F(LocalizedLabels, ColoursAndOutlinesReachTheLabelAndNoLabelMeansNothing) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  engine::SceneObject* o = world().create_object("Outlined");
  engine::ui::Text* text = o->add_component<engine::ui::Text>();
  o->add_component<engine::ui::Outline>();
  LocalizeString* label = o->add_component<LocalizeString>();
  label->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  // Opacity replaces the alpha alone: 1.0 becomes 0.5 and the three colour channels keep their
  // values.
  label->SetOpecity(0.5f);
  EXPECT_EQ(text->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  label->SetOutlineColor({1, 0, 0, 1});
  EXPECT_EQ(o->get_component<engine::ui::Outline>()->effect_color, (engine::Color{1, 0, 0, 1}));
  label->SetSize(30);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  EXPECT_EQ(text->font_size(), 30);
  EXPECT_EQ(text->alignment, engine::ui::TextAnchor::MiddleCenter);

  // A label without a text component must accept every call below without effect, and must not
  // create the component it lacks.
  LocalizeString* bare = world().create_object("Bare")->add_component<LocalizeString>();
  bare->SetLocaleKey("ui_greet", {"Kim"});
  bare->SetCustomText("Fixed");
  bare->RefreshLocale();
  EXPECT_EQ(bare->GetText(), "");
  EXPECT_EQ(bare->object().get_component<engine::ui::Text>(), nullptr) << "no label is added";
}

TEST_F(LocalizedLabels, DestroyedLabelsStopListening) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  // Counted first because other listeners may already be there; only the difference of one belongs
  // to this label.
  const int listeners = Localize::OnChangeEvent.count();
  LocalizeString* label = Label();
  world().tick();
  EXPECT_EQ(Localize::OnChangeEvent.count(), listeners + 1);
  engine::destroy(&label->object());
  // The count is read after a further tick, by which time the destroyed label must have left the
  // event.
  world().tick();
  EXPECT_EQ(Localize::OnChangeEvent.count(), listeners);
}

TEST_F(LocalizedLabels, AFlowingLabelMovesOneStepPerFrameThenWaitsAndRestarts) {
  StoreLanguage(LocaleLanguageType::English);
  Manager().Initialize();
  engine::SceneObject* box = world().create_object("Box");
  engine::ui::RectTransform& back = engine::ui::rect_of(*box);
  engine::SceneObject* o = world().create_object("Label", box);
  engine::ui::Text* text = o->add_component<engine::ui::Text>();
  LocalizeString* label = o->add_component<LocalizeString>();
  label->SetCustomText("A long line that scrolls");
  back.size_delta = {text->preferred_width() - 30.0f, 40.0f};  // the text is 30 units wider

  // The object is inactive while the effect is added, so its fields are filled in before
  // activation lets it start.
  o->set_active(false);
  auto* flow = o->add_component<LocalizeEffect_Flow>();
  flow->m_BackTransform = &back;
  flow->m_fWaitStartTime = 0.5f;
  flow->m_fWaitEndTime = 0.5f;
  o->set_active(true);
  engine::ui::RectTransform& rect = engine::ui::rect_of(*o);
  // With the left anchor and pivot at 0, x = 0 lines up the left edges. The text is 30 units wider
  // than the box, so x = -30 lines up the right edges and ends the scroll.
  EXPECT_FLOAT_EQ(rect.anchored_position.x, 0.0f);
  EXPECT_EQ(rect.anchor_min.x, 0.0f);
  EXPECT_EQ(rect.pivot.x, 0.0f);

  int moving = 0;
  float last = rect.anchored_position.x;
  // The 200 frames are only an upper bound that covers the start wait and the scroll; the loop
  // leaves as soon as the end is reached.
  for (int frame = 0; frame < 200 && rect.anchored_position.x > -30.0f; ++frame) {
    world().tick();
    // Waiting frames do not count. Thirty changes over 30 units make one unit per moving frame.
    if (rect.anchored_position.x != last) ++moving;
    last = rect.anchored_position.x;
  }
  EXPECT_FLOAT_EQ(rect.anchored_position.x, -30.0f);
  EXPECT_EQ(moving, 30) << "one step per frame";
  for (int frame = 0; frame < 20; ++frame) world().tick();
  EXPECT_FLOAT_EQ(rect.anchored_position.x, -30.0f) << "waits at the end";
  // The end wait outlasts the 20 frames above, and the label must be back at 0 within 40 more.
  for (int frame = 0; frame < 40 && rect.anchored_position.x != 0.0f; ++frame) world().tick();
  EXPECT_FLOAT_EQ(rect.anchored_position.x, 0.0f) << "starts over";
}

}  // namespace
