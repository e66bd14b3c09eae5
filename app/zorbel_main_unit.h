// The main window: its components, its handlers and the greeting animation they run.
#pragma once

#include "toolkit/button.h"
#include "toolkit/color_dialog.h"
#include "toolkit/form.h"
#include "toolkit/published.h"
#include "toolkit/timer.h"

class Tzorbel_form : public toolkit::TForm {
 public:
  toolkit::TButton* colour_button = nullptr;
  toolkit::TColorDialog* zorbel_colour_dialog = nullptr;
  toolkit::TButton* go_button = nullptr;
  toolkit::TTimer* zorbel_timer = nullptr;

  void colour_buttonClick(toolkit::TObject* Sender);
  void zorbel_timerTimer(toolkit::TObject* Sender);
  void go_buttonClick(toolkit::TObject* Sender);

  static const toolkit::TFormClass& ClassInfo();
};

extern Tzorbel_form* zorbel_form;
