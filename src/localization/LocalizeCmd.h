#pragma once
// The compiled commands of a localized text. A text is compiled once, when its table is loaded,
// into a list of these in text order; a lookup walks the list: each command appends its output to
// the builder of the current formatting level, and when the text is formatted onto a label the
// label commands act on the label as well.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class LocalizeManager;

// The command kinds; their names are the command names and the names of the overflow markers.
#define ZK_ENUM_LocalizeCmdType(X) \
  X(text, 0) X(param, 1) X(key, 2) X(kr, 3) X(enter, 4) X(outline, 5) X(rank, 6) X(End, 7)
ENGINE_ENUM(LocalizeCmdType, int32_t, ZK_ENUM_LocalizeCmdType)

class LocalizeCmd {
 public:
  explicit LocalizeCmd(LocalizeCmdType type) : cmdType(type) {}
  virtual ~LocalizeCmd() = default;
  LocalizeCmd(const LocalizeCmd&) = delete;
  LocalizeCmd& operator=(const LocalizeCmd&) = delete;

  // Appends this command's output to the builder of the current level; `_arg` are the caller's
  // parameters (parameter n is element n - 1).
  virtual void Execute_AppendString(std::string& _sb, std::span<const std::string> _arg) const = 0;
  // Acts on the label a text is formatted onto.
  virtual void Execute_ComponentExtend(engine::ui::Text& /*_target*/) const {}

  const LocalizeCmdType cmdType;
};

using LocalizeCmdList = std::vector<std::unique_ptr<LocalizeCmd>>;

class LocalizeCmd_Text final : public LocalizeCmd {
 public:
  explicit LocalizeCmd_Text(std::string _text)
      : LocalizeCmd(LocalizeCmdType::text), text(std::move(_text)) {}
  void Execute_AppendString(std::string& _sb, std::span<const std::string>) const override {
    _sb += text;
  }
  const std::string text;
};

// Parameter n of the caller, counted from 1; "paramError=" + n when the caller gave fewer.
class LocalizeCmd_Param final : public LocalizeCmd {
 public:
  explicit LocalizeCmd_Param(int32_t _id) : LocalizeCmd(LocalizeCmdType::param), paramID(_id) {}
  void Execute_AppendString(std::string& _sb, std::span<const std::string> _arg) const override;
  const int32_t paramID;
};

// The text of another key, formatted one level deeper and without parameters; the depth marker
// once the lookup has spent its budget of key commands (LocalizeManager::NESTED_FORMAT_MAX_COUNT).
class LocalizeCmd_Key final : public LocalizeCmd {
 public:
  LocalizeCmd_Key(LocalizeManager& owner, std::string _key)
      : LocalizeCmd(LocalizeCmdType::key), key(std::move(_key)), owner_(owner) {}
  void Execute_AppendString(std::string& _sb, std::span<const std::string>) const override;
  const std::string key;

 private:
  LocalizeManager& owner_;  // the manager whose table holds this command
};

// The Korean particle that agrees with the syllable before it: param1 after a vowel or anything
// that is no Hangul syllable, param2 after a final consonant.
class LocalizeCmd_Kr final : public LocalizeCmd {
 public:
  LocalizeCmd_Kr(std::string _param1, std::string _param2)
      : LocalizeCmd(LocalizeCmdType::kr), param1(std::move(_param1)), param2(std::move(_param2)) {}
  void Execute_AppendString(std::string& _sb, std::span<const std::string>) const override;
  // True for a precomposed Hangul syllable (U+AC00..U+D7A3) that ends in a final consonant.
  static bool hasJongSung(char16_t charData);
  const std::string param1;
  const std::string param2;
};

class LocalizeCmd_Enter final : public LocalizeCmd {
 public:
  LocalizeCmd_Enter() : LocalizeCmd(LocalizeCmdType::enter) {}
  void Execute_AppendString(std::string& _sb, std::span<const std::string>) const override {
    _sb.push_back('\n');
  }
};

// Gives the label an outline of this colour. No visible text. A colour that did not parse leaves
// the label as it is.
class LocalizeCmd_Outline final : public LocalizeCmd {
 public:
  explicit LocalizeCmd_Outline(std::optional<engine::Color> _color)
      : LocalizeCmd(LocalizeCmdType::outline), outlineColor(_color) {}
  void Execute_AppendString(std::string&, std::span<const std::string>) const override {}
  void Execute_ComponentExtend(engine::ui::Text& _target) const override;
  const std::optional<engine::Color> outlineColor;
};

// The word picked by the number the output so far ends in: word n counted from 1, the last word
// for a number above the word count, nothing without a number (or for 0).
class LocalizeCmd_Rank final : public LocalizeCmd {
 public:
  explicit LocalizeCmd_Rank(std::vector<std::string> _params)
      : LocalizeCmd(LocalizeCmdType::rank), paramsArray(std::move(_params)) {}
  void Execute_AppendString(std::string& _sb, std::span<const std::string>) const override;
  const std::vector<std::string> paramsArray;
};
