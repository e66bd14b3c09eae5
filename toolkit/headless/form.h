// The headless form: keeps what the core set, and the buttons made on it, so that the test seam
// can find them by name.
#pragma once

#include <string>
#include <vector>

#include "test_seam/test_seam.h"
#include "toolkit/drivers.h"

namespace toolkit::headless {

class HeadlessButtonDriver;

// "bounds 187,208 553x403", as a widget's settings record it.
std::string BoundsSetting(int left, int top, int width, int height);

class HeadlessFormDriver final : public FormDriver {
 public:
  HeadlessFormDriver(EventSink& form, test_seam::Session& session);
  ~HeadlessFormDriver() override;
  HeadlessFormDriver(const HeadlessFormDriver&) = delete;
  HeadlessFormDriver& operator=(const HeadlessFormDriver&) = delete;

  void SetName(std::string_view name) override { name_ = name; }
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int client_width, int client_height) override;
  void SetFont(const TFont& font) override;
  void Show() override { window.visible = true; }
  void Hide() override { window.visible = false; }
  TSize ClientSize() const override { return window.size; }
  TPoint Position() const override { return window.position; }

  const std::string& Name() const { return name_; }
  void Close() { DispatchEvent(form_, PlatformEvent::Close); }

  // Buttons register while they live, in tab order.
  std::vector<HeadlessButtonDriver*> buttons;
  std::vector<std::string> drawing;   // what the canvas was asked, one line a call
  std::vector<std::string> settings;  // what the window was given, one line a call
  test_seam::Window window;           // what the window holds now

 private:
  EventSink& form_;
  test_seam::Session& session_;
  std::string name_;
};

}  // namespace toolkit::headless
