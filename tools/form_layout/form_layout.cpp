// zorbel_form_layout: writes where the program's main window puts things, as its stored
// description says, for the tools, tests and plain programs that must show or find the same.
//   zorbel_form_layout FORM HEADER
// Ends with status 0, or with "FORM: line N: what" and 1 when the description lacks or misstates
// a value the header needs, or 2 on a wrong call.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "described_values.h"
#include "form_description.h"
#include "toolkit/exceptions.h"

namespace {

using toolkit::DescribedObject;
using toolkit::DescribedProperty;

// Takes the first property whose name matches exactly. A missing one ends the run through
// ThrowReadError with the object's own line, so no value in the header is ever a silent default.
// The reference points into the parsed form and is good only while that lives.
const DescribedProperty& Property(const DescribedObject& object, std::string_view name) {
  for (const DescribedProperty& p : object.properties)
    if (p.name == name) return p;
  toolkit::ThrowReadError(object.line, "'" + object.name + "' has no " + std::string(name));
}

// Looks only at the form's direct children, not at what they may hold themselves; a missing child
// is reported at the form's line.
const DescribedObject& Child(const DescribedObject& form, std::string_view name) {
  for (const DescribedObject& child : form.children)
    if (child.name == name) return child;
  toolkit::ThrowReadError(form.line, "'" + form.name + "' holds no " + std::string(name));
}

// A C++ string literal of UTF-8 text.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote or backslash would end or alter the literal, so each gets a backslash before it: Say
    // "Hi" becomes "Say \"Hi\"". Other bytes pass unchanged.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The caller names the size properties because the form is measured by its client area and a
// button by its whole extent. The values must stay in the order of the fields of the written
// struct Box, which this text initialises by position, as in {10, 20, 75, 25}.
std::string Box(const DescribedObject& object, std::string_view width, std::string_view height) {
  std::ostringstream box;
  box << "{" << toolkit::CoordinateValue(Property(object, "Left")) << ", "
      << toolkit::CoordinateValue(Property(object, "Top")) << ", "
      << toolkit::ExtentValue(Property(object, width)) << ", "
      << toolkit::ExtentValue(Property(object, height)) << "}";
  return box.str();
}

std::string Header(const DescribedObject& form) {
  const DescribedObject& go = Child(form, "go_button");
  const DescribedObject& colour = Child(form, "colour_button");
  std::ostringstream out;
  // The names written here are an interface: main_window_layout.h reads Box, kTitle, kGoButton and
  // kColourButton from this namespace. Box has to come before the constants of that type.
  out << "// Written by the build from the program's form, whose values these are: edit the form.\n"
      << "#pragma once\n\n"
      << "namespace main_window {\n\n"
      << "struct Box {\n  int x;\n  int y;\n  int width;\n  int height;\n};\n\n"
      << "inline constexpr char kTitle[] = "
      << Quoted(toolkit::StringValue(Property(form, "Caption"))) << ";\n"
      << "// Its place on the screen and its client area's size.\n"
      << "inline constexpr Box kWindow" << Box(form, "ClientWidth", "ClientHeight") << ";\n"
      << "inline constexpr int kFontHeight = "
      << toolkit::IntegerValue(Property(form, "Font.Height"), -1000, 1000) << ";\n"
      << "inline constexpr char kGoCaption[] = "
      << Quoted(toolkit::StringValue(Property(go, "Caption"))) << ";\n"
      << "inline constexpr Box kGoButton" << Box(go, "Width", "Height") << ";\n"
      << "inline constexpr char kColourCaption[] = "
      << Quoted(toolkit::StringValue(Property(colour, "Caption"))) << ";\n"
      << "inline constexpr Box kColourButton" << Box(colour, "Width", "Height") << ";\n\n"
      << "}  // namespace main_window\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zorbel_form_layout FORM HEADER\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string header;
  try {
    // The whole text is made before the output is opened, so a faulty description leaves an
    // earlier header as it was.
    header = Header(toolkit::ParseFormDescription(text.str()));
  } catch (const toolkit::EReadError& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  // The flush brings out a write error, such as a full disk, while it can still change the exit
  // status; the destructor would drop it.
  if (!(out << header) || !out.flush()) {
    std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
