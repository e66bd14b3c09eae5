/*
 * Keeps a form's caption and bounds twice: the latest values in window, and one line for each call
 * in settings. The session lists the driver by raw pointer from constructor to destructor, so the
 * session must outlive it.
 */
#include "form.h"

#include <algorithm>

#include "font.h"

namespace toolkit::headless {

HeadlessFormDriver::HeadlessFormDriver(EventSink& form, test_seam::Session& session)
    : form_(form), session_(session) {
  session_.Forms().push_back(this);
}

HeadlessFormDriver::~HeadlessFormDriver() {
  std::erase(session_.Forms(), this);
}

void HeadlessFormDriver::SetCaption(std::string_view caption) {
  window.caption = caption;
  settings.push_back("caption " + std::string(caption));
}

void HeadlessFormDriver::SetBounds(int left, int top, int client_width, int client_height) {
  window.position = {left, top};
  window.size = {client_width, client_height};
  settings.push_back(BoundsSetting(left, top, client_width, client_height));
}

// Goes to settings only; window holds no font here.
void HeadlessFormDriver::SetFont(const TFont& font) {
  settings.push_back(FontSetting(font));
}

// Shared with the buttons, so both record bounds alike.
std::string BoundsSetting(int left, int top, int width, int height) {
  return "bounds " + std::to_string(left) + "," + std::to_string(top) + " " +
         std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace toolkit::headless
