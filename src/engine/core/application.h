#pragma once
// What the client asks of the application: frame rate, screen sleep, quitting, the browser and
// the clipboard.

#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

class Application {
 public:
  int target_frame_rate() const { return target_frame_rate_; }
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }
  SleepTimeout sleep_timeout() const { return sleep_timeout_; }
  void set_sleep_timeout(SleepTimeout t) { sleep_timeout_ = t; }

  // The screen in pixels, a fact of the device (portrait 1080 × 1920 until set).
  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  void set_screen_size(int width, int height) {
    screen_width_ = width;
    screen_height_ = height;
  }

  // A quit request ends the frame loop after the current frame.
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Opens an address in the device's browser (or store). Headless, the addresses are kept in
  // order for tests to read.
  void open_url(std::string url) { opened_urls_.push_back(std::move(url)); }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

  // The device's clipboard; headless, the last text copied.
  void set_clipboard(std::string text) { clipboard_ = std::move(text); }
  const std::string& clipboard() const { return clipboard_; }

 private:
  int target_frame_rate_ = 60;
  SleepTimeout sleep_timeout_ = SleepTimeout::SystemSetting;
  bool quit_requested_ = false;
  int screen_width_ = 1080;
  int screen_height_ = 1920;
  std::vector<std::string> opened_urls_;
  std::string clipboard_;
};

}  // namespace engine
