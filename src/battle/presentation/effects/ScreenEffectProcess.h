#pragma once
// The base of every screen-effect kind. A request writes its parameters into the kind's one
// process and runs it through three phases: a transition towards the effect (execute), a hold,
// and a transition back to rest (undo). The phases are timed sequences on the manager's object;
// a new request restarts the process from wherever the screen is. The camera and ambient values
// at rest and the ignore bits are shared by all kinds.

#include <memory>
#include <utility>
#include <vector>

#include "battle/presentation/effects/ScreenEffectTypes.h"
#include "battle/presentation/effects/ScreenPostEffectController.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"

// The resting camera and ambient light, zero until recorded.
struct DefaultCameraValue {
  engine::Vec3 pos;
  float orthographicSize = 0;
  engine::Quat rotation{0, 0, 0, 0};
};
struct DefaultAmbientValue {
  float ambientIntensity = 0;
  engine::Color ambientLight{0, 0, 0, 0};
};

class ScreenEffectProcess {
 public:
  explicit ScreenEffectProcess(ScreenEffectType type) : _effectType(type) {}
  virtual ~ScreenEffectProcess() = default;
  ScreenEffectProcess(const ScreenEffectProcess&) = delete;
  ScreenEffectProcess& operator=(const ScreenEffectProcess&) = delete;

  ScreenEffectType effectType() const { return _effectType; }

  // The bits this kind raises while it runs.
  virtual ScreenEffectFlag GetCurIgnoreFlag() const { return ScreenEffectFlag::None; }
  // Puts the screen back at rest at once.
  virtual void ApplyDefault() = 0;
  // The kind's transitions towards the effect and back, at a speed in fractions per second.
  virtual engine::Sequence OnProcess_Execute(float _trans_speed) = 0;
  virtual engine::Sequence OnProcess_Undo(float _trans_speed) = 0;

  // The component whose object runs the sequences (the manager's).
  void SetRunner(engine::Component* runner) { _runner = runner; }

  // Registers the callback once (earlier ones stay), stops what runs and starts the execute
  // phase.
  void Execute(ScreenEffectCallback _OnCompleteAction);
  // Ends the execute phase (transition or hold) early and undoes from the current screen.
  void Undo();
  // Stops at once and snaps to rest; the callbacks stay registered for the next run.
  void Clear();
  void StopProcess();
  void StopProcess_Execute();
  void StopProcess_Undo();
  void InvokeOnComplete();

  bool isProcessing() const { return isProcessing_Execute() || isProcessing_Undo(); }
  bool isProcessing_Execute() const { return _curProcess_Execute.running(); }
  bool isProcessing_Undo() const { return _curProcess_Undo.running(); }
  // A time t stores the speed 1/t, or 100 for t <= 0; reading gives 1/speed (0.01 for 100).
  float transTime_Execute() const { return TimeOfSpeed(_transSpeed_Execute); }
  void transTime_Execute(float t) { _transSpeed_Execute = SpeedOfTime(t); }
  float transTime_Undo() const { return TimeOfSpeed(_transSpeed_Undo); }
  void transTime_Undo(float t) { _transSpeed_Undo = SpeedOfTime(t); }
  size_t OnCompleteCount() const { return m_OnComplete.size(); }

  // ---- Shared state ----
  static void SetDefaultCameraValue(const engine::ui::Camera* camera);
  static void SetDefaultCameraPos(engine::Vec3 pos);
  static engine::Vec3 GetDefaultCameraPos() { return _defaultCameraValue.pos; }
  static void SetDefaultAmbientValue(float _intensity, engine::Color _color);
  static void AddFlag(ScreenEffectFlag flag);
  static void RemoveFlag(ScreenEffectFlag flag);
  static void ClearFlag() { _effectFlag = ScreenEffectFlag::None; }
  static bool IsFlag(ScreenEffectFlag flag);

  // The camera's post-effect controller, made and initialised on first use; none for no camera.
  static ScreenPostEffectController* GetPostEffectController(engine::ui::Camera* camera);
  // Clears every controller and forgets them all.
  static void ClearPostEffectController();

  static inline DefaultCameraValue _defaultCameraValue;
  static inline engine::Vec3 _movingCameraPos;
  static inline DefaultAmbientValue _defaultAmbientValue;
  static inline ScreenEffectFlag _effectFlag = ScreenEffectFlag::None;
  // The post-effect controller of each camera, in the order they were made.
  static inline std::vector<
      std::pair<engine::Ref<engine::ui::Camera>, std::unique_ptr<ScreenPostEffectController>>>
      _postEffectDic;

  // Hold in seconds: > 0 timed, 0 none, < 0 until undone.
  float fixedTime = 0;

 protected:
  // How a kind's transition steps.
  struct TransitionStyle {
    ScreenEffectFlag bit = ScreenEffectFlag::None;
    // Real frame time, and no step while the time scale is 0 or less; else scaled time.
    bool gated = false;
    // The first step at the end of the start frame, then at the end of each frame; else the
    // first step at once, then one a frame.
    bool atEndOfFrame = false;
    // Ends on the step that fills the factor; else one frame later.
    bool endsAtOnce = false;
    // A raised bit ends it one frame later instead of at once.
    bool cutWaitsAFrame = false;
    // Real frame time whatever the time scale (the gate aside).
    bool realTime = false;
    // The last step ends one frame later and calls EndTransition then (with endsAtOnce unset).
    bool endAfterTheWait = false;
  };
  // Runs a transition: BeginTransition (false: nothing to move, end at once), then a step per
  // frame adding frame time × speed to the factor, clamped to 0..1, until it is full.
  engine::Sequence CoTransition(TransitionStyle style, float speed, bool undo);
  virtual bool BeginTransition(bool /*undo*/) { return true; }
  // Places the screen at that factor; false ends the transition.
  virtual bool StepTransition(bool /*undo*/, float /*factor*/) { return true; }
  // After the last step, or when the bit cut the transition short.
  virtual void EndTransition(bool /*undo*/) {}

  engine::Component* Runner() const { return _runner; }

 private:
  static float SpeedOfTime(float t) { return t > 0 ? 1.0f / t : 100.0f; }
  static float TimeOfSpeed(float s) { return s > 0 ? 1.0f / s : 0.01f; }

  engine::Sequence CoExecute();
  engine::Sequence CoUndo();
  engine::Sequence CoHold();

  ScreenEffectType _effectType;
  engine::Component* _runner = nullptr;
  engine::SequenceHandle _curProcess_Execute;
  engine::SequenceHandle _curProcess_Undo;
  // The transitions run inside the phase sequences, so stopping a phase stops its transition.
  bool _curSubProcess_Execute = false;
  bool _curSubProcess_Undo = false;
  std::vector<ScreenEffectCallback> m_OnComplete;
  float _transSpeed_Execute = 100.0f;
  float _transSpeed_Undo = 100.0f;
};
