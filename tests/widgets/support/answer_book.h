// The answers a test has scheduled for modal windows, taken in order by the windows that
// appear, and what each window showed: the part of the automation that no widget set changes.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/widgets/support/automation_types.h"

namespace automation {

// Answers to a box that press none of its buttons.
inline constexpr char kEscapeKey[] = "<Escape>";
inline constexpr char kCloseBox[] = "<close box>";

// How a box is answered: one of its buttons, by its index among them, the Escape key, or the
// close box of its window.
struct BoxPress {
  enum class Way { Button, EscapeKey, CloseBox };
  Way way = Way::Button;
  std::size_t button = 0;
};

class AnswerBook {
 public:
  void AddBox(std::string label, std::function<bool()> when);
  void AddChooser(ChooserAnswer answer);

  // Records a chooser that has just opened and gives the answer it takes: the next one if that
  // is for a chooser, else a cancel, or black confirmed once a program keeps asking.
  ChooserAnswer TakeChooser(SeenChooser record);
  // Records a box that has just opened, its buttons listed, and gives how to answer it, if the
  // next answer names one of its buttons, Escape or the close box; `when` then says how long to
  // hold it.
  std::optional<BoxPress> TakeBox(SeenBox record, std::function<bool()>& when);

  const std::vector<SeenBox>& Seen() const { return seen_; }
  const std::vector<SeenChooser>& SeenChoosers() const { return choosers_; }
  // The windows that appeared with no answer scheduled for them, one a line; empty when none did.
  std::string Unanswered() const;

 private:
  struct BoxAnswer {
    std::string label;
    std::function<bool()> when;
  };

  std::deque<std::variant<BoxAnswer, ChooserAnswer>> answers_;
  std::vector<SeenBox> seen_;
  std::vector<SeenChooser> choosers_;
  int unanswered_ = 0;
};

}  // namespace automation
