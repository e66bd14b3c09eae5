// A file in some layer that includes a header it may see, then one it must not, or names
// something it must not reach. Each probe in CMakeLists.txt compiles this with one layer's include
// roots and expects the forbidden include, or the name, and only it, to fail.
#include ZORBEL_ALLOWED_HEADER
#ifdef ZORBEL_FORBIDDEN_HEADER
#include ZORBEL_FORBIDDEN_HEADER
#endif
#ifdef ZORBEL_FORBIDDEN_NAME
[[maybe_unused]] const auto* const forbidden = &ZORBEL_FORBIDDEN_NAME;
#endif
