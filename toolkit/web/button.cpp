/*
 * Turns each button request into a page call that names the button by its loop id. The constructor
 * registers the id before creating the element, and clicks come back by that id to the registered
 * sink.
 */
#include "button.h"

#include <string>

#include "page_calls.h"

namespace toolkit::web {

WebButtonDriver::WebButtonDriver(EventSink& button, WebFormDriver& parent, EventLoop& loop)
    : loop_(loop), id_(loop.Register(&button)) {
  zorbel_button_create(id_, parent.Id());
}

WebButtonDriver::~WebButtonDriver() {
  loop_.Unregister(id_);
  zorbel_element_destroy(id_);
}

void WebButtonDriver::SetName(std::string_view name) {
  zorbel_element_set_name(id_, std::string(name).c_str());
}

void WebButtonDriver::SetCaption(std::string_view caption) {
  zorbel_element_set_caption(id_, std::string(caption).c_str());
}

void WebButtonDriver::SetBounds(int left, int top, int width, int height) {
  zorbel_element_set_bounds(id_, left, top, width, height);
}

void WebButtonDriver::SetTabOrderAfter(ButtonDriver* previous) {
  // Ids start at 1, so 0 can mean that no button comes before this one.
  zorbel_button_place_after(id_,
                            previous != nullptr ? static_cast<WebButtonDriver*>(previous)->id_ : 0);
}

}  // namespace toolkit::web
