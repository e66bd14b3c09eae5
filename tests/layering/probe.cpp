// A file in some layer that includes a header it may see, then one it must not. Each probe in
// CMakeLists.txt compiles this with one layer's include roots and expects the second include,
// and only it, to fail.
#include ZORBEL_ALLOWED_HEADER
#include ZORBEL_FORBIDDEN_HEADER
