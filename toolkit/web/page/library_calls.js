// The functions the C++ side of the widget set calls (toolkit/web/page_calls.h): each turns the
// program's values (string pointers, colours as 0x00BBGGRR) into the page's and calls the part of
// the page it concerns. Each names the runtime's functions it uses (__deps), which the runtime
// then includes; nothing here touches the runtime's own state.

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
    return PageFrames.start();
  },
  zorbel_page_program_name__deps: zorbelToUTF8,
  zorbel_page_program_name: function (out, size) {
    const name = PageStatus.programName();
    return stringToUTF8(name, out, size);
  },
  zorbel_page_end: function () {
    PageEvents.end();
    PageBoxes.closeAll();
  },

  // The one call that suspends the program: it returns once an event is queued, written where
  // the program asked (1), or once the page has ended (0). The event is written before the
  // program is woken, while nothing of it runs.
  zorbel_wait_event__deps: ["$Asyncify"],
  zorbel_wait_event: function (kind, target, value) {
    return Asyncify.handleSleep((wake) => PageEvents.wait((event) => {
      if (event === null) return wake(0);
      HEAP32[kind >> 2] = event[0];
      HEAP32[target >> 2] = event[1];
      HEAP32[value >> 2] = event[2];
      return wake(1);
    }));
  },

  zorbel_form_create: function (id) {
    PageFrames.createForm(id);
  },
  zorbel_form_set_font__deps: zorbelFromUTF8,
  zorbel_form_set_font: function (id, family, height, style) {
    PageFrames.setFont(id, UTF8ToString(family), height, style);
  },
  zorbel_form_show: function (id, shown) {
    PageFrames.show(id, shown !== 0);
  },
  zorbel_form_measure: function (id, what) {
    return PageFrames.measure(id, what);
  },
  zorbel_button_create: function (id, form) {
    PageFrames.createButton(id, form);
  },
  zorbel_button_place_after: function (id, previous) {
    PageFrames.placeAfter(id, previous);
  },
  zorbel_element_set_name__deps: zorbelFromUTF8,
  zorbel_element_set_name: function (id, name) {
    PageFrames.setName(id, UTF8ToString(name));
  },
  zorbel_element_set_caption__deps: zorbelFromUTF8,
  zorbel_element_set_caption: function (id, caption) {
    PageFrames.setCaption(id, UTF8ToString(caption));
  },
  zorbel_element_set_bounds: function (id, left, top, width, height) {
    PageFrames.setBounds(id, left, top, width, height);
  },
  zorbel_element_destroy: function (id) {
    PageFrames.destroy(id);
  },

  zorbel_canvas_fill: function (form, left, top, right, bottom, color) {
    PageFrames.fill(form, left, top, right, bottom, PageColors.css(color));
  },
  zorbel_canvas_text__deps: zorbelFromUTF8,
  zorbel_canvas_text: function (form, x, y, text, family, height, style, color, cell, cellColor) {
    const font = PageFonts.css(UTF8ToString(family), height, style);
    PageFrames.text(form, x, y, UTF8ToString(text), font, PageColors.css(color),
                    cell !== 0 ? PageColors.css(cellColor) : null);
  },
  zorbel_canvas_measure__deps: zorbelFromUTF8,
  zorbel_canvas_measure: function (form, text, family, height, style, what) {
    const font = PageFonts.css(UTF8ToString(family), height, style);
    return PageFonts.measure(UTF8ToString(text), font, what);
  },

  zorbel_timer_start: function (id, interval) {
    return PageEvents.startTimer(id, interval);
  },
  zorbel_timer_stop: function (handle, id) {
    PageEvents.stopTimer(handle, id);
  },

  zorbel_box_open__deps: zorbelFromUTF8,
  zorbel_box_open: function (id, owner, kind, caption, text) {
    return PageBoxes.openBox(id, owner, kind, UTF8ToString(caption), UTF8ToString(text));
  },
  zorbel_chooser_open__deps: zorbelFromUTF8,
  zorbel_chooser_open: function (id, owner, title, color, custom) {
    const customs = [];
    for (let i = 0; i < 16; ++i) customs.push(PageColors.rgb(HEAP32[(custom >> 2) + i]));
    return PageBoxes.openChooser(id, owner, UTF8ToString(title), PageColors.rgb(color), customs);
  },
  zorbel_chooser_answer: function (id, colors) {
    const answer = PageBoxes.chooserAnswer(id);
    HEAP32[colors >> 2] = PageColors.bgr(answer.color);
    for (let i = 0; i < 16; ++i) HEAP32[(colors >> 2) + 1 + i] = PageColors.bgr(answer.custom[i]);
  },
  zorbel_dialog_close: function (id) {
    PageBoxes.close(id);
  },
});
