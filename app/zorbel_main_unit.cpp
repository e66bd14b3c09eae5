#include "zorbel_main_unit.h"

#include <cstdint>

#include "toolkit/canvas.h"
#include "toolkit/dialogs.h"

using namespace toolkit;

Tzorbel_form* zorbel_form = nullptr;

const TFormClass& Tzorbel_form::ClassInfo() {
  static const TFormClass info{
      "Tzorbel_form",
      {Published("colour_button", &Tzorbel_form::colour_button),
       Published("zorbel_colour_dialog", &Tzorbel_form::zorbel_colour_dialog),
       Published("go_button", &Tzorbel_form::go_button),
       Published("zorbel_timer", &Tzorbel_form::zorbel_timer)},
      {Published("colour_buttonClick", &Tzorbel_form::colour_buttonClick),
       Published("zorbel_timerTimer", &Tzorbel_form::zorbel_timerTimer),
       Published("go_buttonClick", &Tzorbel_form::go_buttonClick)}};
  return info;
}

namespace {

std::int32_t xpos = 0;
std::int32_t ypos = 0;
TColor back_colour = clWhite;

// Clears the whole client area to the background colour.
void set_back_colour() {
  TCanvas* canvas = zorbel_form->Canvas();
  canvas->Brush.Color = back_colour;
  canvas->Brush.Style = bsSolid;
  canvas->FillRect(TRect{0, 0, zorbel_form->ClientWidth(), zorbel_form->ClientHeight()});
}

// One frame: write the last "Hello" over in the background colour, step, and draw it in red;
// at the end of the path stop the clock and greet.
void draw_on_screen() {
  TCanvas* canvas = zorbel_form->Canvas();
  canvas->Font.Color = back_colour;
  canvas->TextOut(xpos, ypos, "Hello");
  xpos += 4;
  ypos += 2;
  canvas->Font.Color = clRed;
  if (xpos < 200) {
    canvas->TextOut(xpos, ypos, "Hello");
  } else {
    zorbel_form->zorbel_timer->SetEnabled(false);
    canvas->TextOut(xpos, ypos, "Hello from Zorbel");
  }
}

}  // namespace

void Tzorbel_form::go_buttonClick(TObject* /*Sender*/) {
  set_back_colour();
  Canvas()->Font.SetSize(16);
  Canvas()->Font.Style = {fsBold};
  xpos = 0;
  ypos = 0;
  zorbel_timer->SetEnabled(true);
}

void Tzorbel_form::zorbel_timerTimer(TObject* /*Sender*/) {
  draw_on_screen();
}

void Tzorbel_form::colour_buttonClick(TObject* /*Sender*/) {
  // Red text would not show on red, so red is refused until another colour stands.
  do {
    zorbel_colour_dialog->SetColor(back_colour);
    if (zorbel_colour_dialog->Execute()) back_colour = zorbel_colour_dialog->Color();
    if (back_colour == clRed) {
      ShowMessage(
          "You have set the background colour to red. You will not see the red text on it.");
    }
  } while (back_colour == clRed);
  set_back_colour();
}
