// The functions the C++ side of the widget set calls (toolkit/web/page_calls.h), each handed to
// the page's runtime module (runtime.mjs, bundled into the program's script as `zorbelPage`)
// under its own name less "zorbel_". Each names in __deps the runtime functions that the
// runtime module uses for it, which the runtime then includes.

// The string functions became library functions, to be named in __deps, in the emscripten that
// brought LEGACY_RUNTIME (which includes all such functions at once); before it they are part of
// the runtime, always there, and no __deps may name them.
#if typeof LEGACY_RUNTIME != "undefined"
const zorbelFromUTF8 = ["$UTF8ToString"];
const zorbelToUTF8 = ["$stringToUTF8"];
#else
const zorbelFromUTF8 = [];
const zorbelToUTF8 = [];
#endif

mergeInto(LibraryManager.library, {
  zorbel_page_start: function () {
    return zorbelPage.page_start();
  },
  zorbel_page_program_name__deps: zorbelToUTF8,
  zorbel_page_program_name: function (out, size) {
    return zorbelPage.page_program_name(out, size);
  },
  zorbel_page_end: function () {
    zorbelPage.page_end();
  },
  // The one call that suspends the program (ASYNCIFY_IMPORTS).
  zorbel_wait_event__deps: ["$Asyncify"],
  zorbel_wait_event: function (dialog, event) {
    return zorbelPage.wait_event(dialog, event);
  },
  zorbel_form_create: function (id) {
    zorbelPage.form_create(id);
  },
  zorbel_form_set_font__deps: zorbelFromUTF8,
  zorbel_form_set_font: function (id, family, height, style) {
    zorbelPage.form_set_font(id, family, height, style);
  },
  zorbel_form_show: function (id, shown) {
    zorbelPage.form_show(id, shown);
  },
  zorbel_form_measure: function (id, what) {
    return zorbelPage.form_measure(id, what);
  },
  zorbel_button_create: function (id, form) {
    zorbelPage.button_create(id, form);
  },
  zorbel_button_place_after: function (id, previous) {
    zorbelPage.button_place_after(id, previous);
  },
  zorbel_element_set_name__deps: zorbelFromUTF8,
  zorbel_element_set_name: function (id, name) {
    zorbelPage.element_set_name(id, name);
  },
  zorbel_element_set_caption__deps: zorbelFromUTF8,
  zorbel_element_set_caption: function (id, caption) {
    zorbelPage.element_set_caption(id, caption);
  },
  zorbel_element_set_bounds: function (id, left, top, width, height) {
    zorbelPage.element_set_bounds(id, left, top, width, height);
  },
  zorbel_element_destroy: function (id) {
    zorbelPage.element_destroy(id);
  },
  zorbel_canvas_fill: function (form, left, top, right, bottom, color) {
    zorbelPage.canvas_fill(form, left, top, right, bottom, color);
  },
  zorbel_canvas_text__deps: zorbelFromUTF8,
  zorbel_canvas_text: function (form, x, y, text, family, height, style, color, cell, cellColor) {
    zorbelPage.canvas_text(form, x, y, text, family, height, style, color, cell, cellColor);
  },
  zorbel_canvas_measure__deps: zorbelFromUTF8,
  zorbel_canvas_measure: function (form, text, family, height, style, what) {
    return zorbelPage.canvas_measure(form, text, family, height, style, what);
  },
  zorbel_timer_start: function (id, interval) {
    return zorbelPage.timer_start(id, interval);
  },
  zorbel_timer_stop: function (handle, id) {
    zorbelPage.timer_stop(handle, id);
  },
  zorbel_box_open__deps: zorbelFromUTF8,
  zorbel_box_open: function (id, owner, kind, caption, text) {
    return zorbelPage.box_open(id, owner, kind, caption, text);
  },
  zorbel_chooser_open__deps: zorbelFromUTF8,
  zorbel_chooser_open: function (id, owner, title, color, custom) {
    return zorbelPage.chooser_open(id, owner, title, color, custom);
  },
  zorbel_chooser_answer: function (id, colors) {
    zorbelPage.chooser_answer(id, colors);
  },
  zorbel_dialog_close: function (id) {
    zorbelPage.dialog_close(id);
  },
});
