// Another program's part in a scenario of the Windows build: it posts WM_TIMER, with the ids it
// is given, to every message-only window of the process that shows the program's main window,
// as any program on the desktop can. Test-only; cross-built, run under Wine beside the program.
//   post_timer_message.exe ID...   (ids in hexadecimal)
// Exit status 0 once posted, 2 for a bad argument, 3 when the program or its windows are not
// found, 4 when a post fails.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  std::vector<WPARAM> ids;
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    ids.push_back(static_cast<WPARAM>(std::strtoull(argv[i], &end, 16)));
    if (end == argv[i] || *end != '\0') {
      std::fprintf(stderr, "post_timer_message: not a hexadecimal id: %s\n", argv[i]);
      return 2;
    }
  }
  HWND main_window = FindWindowW(nullptr, L"Trial Program for Zorbel");
  DWORD program = 0;
  if (main_window == nullptr || GetWindowThreadProcessId(main_window, &program) == 0) {
    std::fprintf(stderr, "post_timer_message: the program's main window is not there\n");
    return 3;
  }
  int windows = 0;
  HWND window = nullptr;
  while ((window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr) {
    DWORD owner = 0;
    if (GetWindowThreadProcessId(window, &owner) == 0 || owner != program) continue;
    ++windows;
    for (WPARAM id : ids) {
      if (!PostMessageW(window, WM_TIMER, id, 0)) {
        std::fprintf(stderr, "post_timer_message: PostMessageW failed (error %lu)\n",
                     GetLastError());
        return 4;
      }
    }
  }
  if (windows == 0) {
    std::fprintf(stderr, "post_timer_message: the program has no message-only window\n");
    return 3;
  }
  std::printf("posted %zu ids to %d windows\n", ids.size(), windows);
  return 0;
}
