#include "toolkit/color_dialog.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "described_values.h"
#include "toolkit/application.h"
#include "toolkit/drivers.h"
#include "toolkit/form.h"
#include "toolkit/str_cat.h"

namespace toolkit {

namespace {

struct CustomColorEntry {
  std::size_t slot = 0;  // 0 for A; may lie beyond the sixteen slots
  TColor color = clBlack;
};

// "ColorK=00FF00": the letter names the slot, the hex digits are 0x00BBGGRR.
std::optional<CustomColorEntry> ParseEntry(std::string_view text) {
  constexpr std::string_view prefix = "Color";
  // The shortest entry has a letter, '=' and one digit after the prefix, eight characters in all.
  if (text.size() < prefix.size() + 3 || text.substr(0, prefix.size()) != prefix) return {};
  char letter = text[prefix.size()];
  if (letter < 'A' || letter > 'Z' || text[prefix.size() + 1] != '=') return {};
  std::string_view digits = text.substr(prefix.size() + 2);
  if (digits.empty() || digits.size() > 6) return {};
  unsigned value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // from_chars stops at the first character that is not a hex digit, so "12G4" would pass as 0x12
  // without the check on the end.
  if (ec != std::errc() || end != digits.data() + digits.size()) return {};
  return CustomColorEntry{static_cast<std::size_t>(letter - 'A'), static_cast<TColor>(value)};
}

std::string EntryText(std::size_t slot, TColor color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = StrCat("Color", static_cast<char>('A' + slot), "=");
  // Starts at the highest of six digits: slot 10 with 0x00FF00 gives "ColorK=00FF00".
  for (int shift = 20; shift >= 0; shift -= 4) text += kHex[(color >> shift) & 0xF];
  return text;
}

using CustomSlots = std::array<TColor, kCustomColorCount>;

// The slots the entries name; a slot no entry names is white.
CustomSlots SlotsOf(const std::vector<std::string>& entries) {
  CustomSlots slots;
  slots.fill(clWhite);
  for (const std::string& text : entries) {
    // Letters Q to Z parse to slots 16 to 25 and are passed over. If two entries name one slot,
    // the later one wins.
    if (auto entry = ParseEntry(text); entry && entry->slot < slots.size()) {
      slots[entry->slot] = entry->color;
    }
  }
  return slots;
}

// Each entry takes its slot's colour, in its place; a slot without an entry gets one at the end.
void StoreSlots(const CustomSlots& slots, std::vector<std::string>& entries) {
  // Marks the slots already written, so that only the missing ones are appended. Entries that do
  // not parse or lie beyond the slots stay as they are.
  std::array<bool, kCustomColorCount> stored{};
  for (std::string& text : entries) {
    if (auto entry = ParseEntry(text); entry && entry->slot < slots.size()) {
      text = EntryText(entry->slot, slots[entry->slot]);
      stored[entry->slot] = true;
    }
  }
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    if (!stored[slot]) entries.push_back(EntryText(slot, slots[slot]));
  }
}

}  // namespace

TColorDialog::TColorDialog(TForm& owner)
    : driver_(ApplicationDriverOf(owner).NewColorDialogDriver(FormDriverOf(owner))) {}

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
  if (Application != nullptr) Application->AbortIfTerminated();
  ColorDialogRequest request{title_, color_, SlotsOf(custom_colors_)};
  std::optional<ColorDialogAnswer> answer = driver_->Execute(request);
  // The program may have been ended while the chooser was open; EAbort then unwinds the caller
  // before any answer is stored.
  if (Application != nullptr) Application->AbortIfTerminated();
  // Cancelling leaves both the colour and the custom entries unchanged.
  if (!answer) return false;
  color_ = answer->color;
  StoreSlots(answer->custom_colors, custom_colors_);
  return true;
}

void TColorDialog::ReadProperty(const DescribedProperty& p, const HandlerLookup& handlers) {
  if (p.name == "Title") {
    SetTitle(StringValue(p));
  } else if (p.name == "Color") {
    SetColor(ColorValue(p));
  } else if (p.name == "CustomColors") {
    const StringList& list = StringListValue(p);
    for (const std::string& text : list) {
      // The whole list is checked before it is set, so a bad entry leaves the earlier custom
      // colours in place.
      if (!ParseEntry(text)) {
        ThrowReadError(p.line, StrCat("'", Excerpt(text),
                                      "' is not a custom colour; expected Color, a letter A to Z, "
                                      "'=' and up to six hexadecimal digits, as in "
                                      "'ColorA=00FF00'"));
      }
    }
    SetCustomColors(list);
  } else {
    TComponent::ReadProperty(p, handlers);
  }
}

}  // namespace toolkit
