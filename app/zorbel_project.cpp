// The program's entry: bring up the platform, create the main window, run until it closes.
#include "toolkit/application.h"
#include "zorbel_main_unit.h"

using namespace toolkit;

int main() {
  Platform platform;
  RequireDerivedFormResource = true;
  Application->Initialize();
  Application->CreateForm(zorbel_form);
  Application->Run();
  return Application->ExitCode();
}
