// Another program's part in a scenario of the Windows build: it asks the system to repaint a
// part of the program's client area, background and all, as the system does when that part
// comes back into view. Test-only; cross-built, run under Wine beside the program.
//   repaint_request.exe LEFT TOP RIGHT BOTTOM   (client coordinates)
// Exit status 0 once asked, 2 for a bad argument, 3 when the program's window is not found, 4
// when the request fails.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: repaint_request.exe LEFT TOP RIGHT BOTTOM\n");
    return 2;
  }
  LONG edges[4] = {};
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    edges[i] = std::strtol(argv[i + 1], &end, 10);
    if (end == argv[i + 1] || *end != '\0') {
      std::fprintf(stderr, "repaint_request: not a number: %s\n", argv[i + 1]);
      return 2;
    }
  }
  HWND main_window = FindWindowW(nullptr, L"Trial Program for Zorbel");
  if (main_window == nullptr) {
    std::fprintf(stderr, "repaint_request: the program's main window is not there\n");
    return 3;
  }
  const RECT part{edges[0], edges[1], edges[2], edges[3]};
  if (!InvalidateRect(main_window, &part, TRUE)) {
    std::fprintf(stderr, "repaint_request: InvalidateRect failed (error %lu)\n", GetLastError());
    return 4;
  }
  std::printf("asked for a repaint of (%ld, %ld)-(%ld, %ld)\n", part.left, part.top, part.right,
              part.bottom);
  return 0;
}
