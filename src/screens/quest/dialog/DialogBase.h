#pragma once
// The common part of what shows a story dialogue line: a speaker, the title card or a talk
// bubble. A part enters with a line (IN), stays shown (IDLE) and leaves (OUT); its text is a
// localized label.

#include <cstdint>
#include <functional>
#include <string>

#include "content/quest/DialogData.h"
#include "core/AssetBundleType.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/widgets/LocalizeString.h"

class DialogBase : public engine::Component {
 public:
  enum class STATE : int32_t { IN = 0, IDLE = 1, OUT = 2 };
  using CallBack = std::function<void()>;

  engine::Ref<LocalizeString> m_dialogText;
  STATE m_state = STATE::IDLE;
  DialogData m_dialogData;  // the line shown

  // Completes an entrance at once; the base does nothing.
  virtual void SkipDialog() {}
  // Shows the line; enterCallBack runs once the part has entered.
  virtual void PlayDialog(DialogData dialogData, CallBack enterCallBack) = 0;
  // Leaves; exitCallBack runs once the part has left.
  virtual void RollBackDialog(CallBack exitCallBack) = 0;
  virtual void StopDialog() = 0;

  STATE GetState() const { return m_state; }
  // Shows the key on the part's text, when it has one.
  void SetLocalize(const std::string& localizeKey);

  // The bundle of a voice row: its bundle type by exact name, Voice_UnitGeneral for a name that
  // is none.
  static AssetBundleType VoiceBundle(const TableData::TableData_Voice& voice);
  // The line's voice, when it has one: the voice track stopped, then the clip played on it as an
  // in-game voice that lowers the other sounds while it speaks.
  static void PlayVoice(const DialogData& line);
};
