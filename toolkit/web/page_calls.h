// The page's side of the widget set: functions of page/library_calls.js, called from C++. Elements,
// timers and dialogs are named by the ids the C++ side gives them; colours are 0x00BBGGRR.
// None throws: so C++ calls each straight, not through the wrapper that a call which may throw
// takes out to JavaScript and back.
#pragma once

extern "C" {

// The page: readies it for the program and names the program after its script.
int zorbel_page_start() noexcept;
int zorbel_page_program_name(char* out, int size) noexcept;
void zorbel_page_end() noexcept;

// An event as the page hands it over: its kind (a toolkit::web::PageEventKind), its target's id
// and a value (a dialog's answer).
struct ZorbelPageEvent {
  int kind;
  int target;
  int value;
};

// The one call that suspends the program and lets the browser run, in the main loop and in each
// modal loop alike: 1 once the loop's next event is written to `event`, 0 once the page has
// ended. `dialog` is the id of the dialog whose modal loop waits, or 0 for the main loop: a
// modal loop is not given another dialog's answer, which stays queued for that dialog's loop.
int zorbel_wait_event(int dialog, ZorbelPageEvent* event) noexcept;

void zorbel_form_create(int id) noexcept;
void zorbel_form_set_font(int id, const char* family, int height, int style) noexcept;
void zorbel_form_show(int id, int shown) noexcept;
// `what`: a toolkit::web::FormMeasure.
int zorbel_form_measure(int id, int what) noexcept;
void zorbel_button_create(int id, int form) noexcept;
void zorbel_button_place_after(int id, int previous) noexcept;
void zorbel_element_set_name(int id, const char* name) noexcept;
void zorbel_element_set_caption(int id, const char* caption) noexcept;
void zorbel_element_set_bounds(int id, int left, int top, int width, int height) noexcept;
void zorbel_element_destroy(int id) noexcept;

void zorbel_canvas_fill(int form, int left, int top, int right, int bottom, int color) noexcept;
void zorbel_canvas_text(int form, int x, int y, const char* text, const char* family, int height,
                        int style, int color, int cell, int cell_color) noexcept;
// `what`: a toolkit::web::TextMeasure.
int zorbel_canvas_measure(int form, const char* text, const char* family, int height, int style,
                          int what) noexcept;

// 0 when the browser gives no timer.
int zorbel_timer_start(int id, int interval_ms) noexcept;
void zorbel_timer_stop(int handle, int id) noexcept;

// Opens a modal box; its answer (a toolkit::web::DialogAnswer) comes as an event. `kind`: a
// toolkit::web::BoxKind. The owner is a form's id, or 0.
int zorbel_box_open(int id, int owner, int kind, const char* caption, const char* text) noexcept;
int zorbel_chooser_open(int id, int owner, const char* title, int color,
                        const int* custom) noexcept;
// The chooser's answer: the colour, then the custom colours (kCustomColors).
void zorbel_chooser_answer(int id, int* colors) noexcept;
void zorbel_dialog_close(int id) noexcept;
}
