#include "form.h"

#include <algorithm>

#include "session.h"

namespace toolkit::headless {

HeadlessFormDriver::HeadlessFormDriver(EventSink& form) : form_(form) {
  TheSession().forms.push_back(this);
}

HeadlessFormDriver::~HeadlessFormDriver() {
  std::erase(TheSession().forms, this);
}

void HeadlessFormDriver::SetBounds(int left, int top, int client_width, int client_height) {
  position_ = {left, top};
  size_ = {client_width, client_height};
}

}  // namespace toolkit::headless
