# The defences a distribution expects of an executable, asked for explicitly rather than left to
# the compiler's defaults. tests/hardening checks them on what is built.
include(CheckPIESupported)

if(WIN32)
  # Relocatable anywhere in the 64-bit space, and no code run from data. mingw-w64 gives no stack
  # protector without libssp, which the lean executable does without.
  add_link_options(-Wl,--dynamicbase,--nxcompat,--high-entropy-va)
else()
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fcf-protection)
  # Checked string and memory functions need the optimiser; redefined in case the compiler
  # already sets a level.
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  # Full RELRO: every relocation done at start, then the tables made read-only.
  add_link_options(-Wl,-z,relro,-z,now)
endif()
