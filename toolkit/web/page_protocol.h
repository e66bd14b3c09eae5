// The values the program and the page must agree on, written here alone: the build writes the
// page's copy from this file (protocol/page_protocol.mjs makes page/protocol.mjs), so the two
// cannot drift. Each is an `enum class NAME : int { ... }` with every value given, or an
// `inline constexpr int kNAME = VALUE;`, whose value is a number or
// `static_cast<int>(kOTHER)` of a number the contract's toolkit/drivers.h defines, as the
// generator reads them.
#pragma once

#include "toolkit/drivers.h"

namespace toolkit::web {

// What an event is: a button's click, a timer's tick, a form's close box, a dialog's answer.
enum class PageEventKind : int { Click = 0, Timer = 1, Close = 2, Answer = 3 };

// The modal boxes: a message, an error, an error that offers to end the program.
enum class BoxKind : int { Message = 0, Error = 1, ErrorThatCanEnd = 2 };

// A dialog's answer: a cancelled chooser, OK, or ending the program from the error box.
enum class DialogAnswer : int { Cancel = 0, Ok = 1, EndProgram = 2 };

// What zorbel_form_measure gives: the client area's size, the frame's place.
enum class FormMeasure : int { ClientWidth = 0, ClientHeight = 1, Left = 2, Top = 3 };

// What zorbel_canvas_measure gives of a text: its width, its cell's height.
enum class TextMeasure : int { Width = 0, CellHeight = 1 };

// The colour chooser's custom colours: as many as on every widget set.
inline constexpr int kCustomColors = static_cast<int>(kCustomColorCount);

}  // namespace toolkit::web
