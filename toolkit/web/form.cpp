/*
 * Turns each form request into a page call under the form's loop id; the close event comes back by
 * that id to the sink. No size or place is kept here: the page is asked on every read.
 */
#include "form.h"

#include <string>

#include "event_loop.h"
#include "font.h"
#include "page_calls.h"
#include "page_protocol.h"

namespace toolkit::web {

namespace {

int Measure(int id, FormMeasure what) {
  return zorbel_form_measure(id, static_cast<int>(what));
}

}  // namespace

WebFormDriver::WebFormDriver(EventSink& form, EventLoop& loop)
    : loop_(loop), id_(loop.Register(&form)) {
  zorbel_form_create(id_);
}

WebFormDriver::~WebFormDriver() {
  loop_.Unregister(id_);
  zorbel_element_destroy(id_);
}

void WebFormDriver::SetName(std::string_view name) {
  zorbel_element_set_name(id_, std::string(name).c_str());
}

void WebFormDriver::SetCaption(std::string_view caption) {
  zorbel_element_set_caption(id_, std::string(caption).c_str());
}

void WebFormDriver::SetBounds(int left, int top, int client_width, int client_height) {
  zorbel_element_set_bounds(id_, left, top, client_width, client_height);
}

void WebFormDriver::SetFont(const TFont& font) {
  // The font's colour is not sent; canvas text carries its own with each call.
  zorbel_form_set_font(id_, font.Name.c_str(), font.Height, FontStyleBits(font));
}

void WebFormDriver::Show() {
  zorbel_form_show(id_, 1);
}

void WebFormDriver::Hide() {
  zorbel_form_show(id_, 0);
}

TSize WebFormDriver::ClientSize() const {
  // Two calls to the page, one for each side, as zorbel_form_measure returns a single number.
  return {Measure(id_, FormMeasure::ClientWidth), Measure(id_, FormMeasure::ClientHeight)};
}

TPoint WebFormDriver::Position() const {
  return {Measure(id_, FormMeasure::Left), Measure(id_, FormMeasure::Top)};
}

}  // namespace toolkit::web
