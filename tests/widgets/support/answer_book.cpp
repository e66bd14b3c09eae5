/*
 * Keeps one queue of scheduled answers and matches only its front entry against each window that
 * opens. An entry is used up just when it fits; one that does not fit stays in front and holds
 * back those behind it. Boxes and choosers share the count of unanswered windows in a row, and a
 * match of either kind resets it. ModalBoxes forwards to the book.
 */
#include "tests/widgets/support/answer_book.h"

#include <utility>

#include "tests/widgets/support/automation.h"

namespace automation {

namespace {
// Past this many windows in a row with no answer the program is taken to be asking forever.
constexpr int kUnansweredLimit = 20;
}  // namespace

void AnswerBook::AddBox(std::string label, std::function<bool()> when) {
  answers_.push_back(BoxAnswer{std::move(label), std::move(when)});
}

void AnswerBook::AddChooser(ChooserAnswer answer) {
  answers_.push_back(answer);
}

ChooserAnswer AnswerBook::TakeChooser(SeenChooser record) {
  ChooserAnswer answer;
  // A box's answer in front leaves the chooser with the default answer, a cancel. The count must
  // exceed 20, so the 21st unanswered window in a row, if a chooser, gets black confirmed, yet is
  // still recorded as unanswered.
  if (!answers_.empty() && std::holds_alternative<ChooserAnswer>(answers_.front())) {
    answer = std::get<ChooserAnswer>(answers_.front());
    answers_.pop_front();
    record.answered = true;
    unanswered_ = 0;
  } else if (++unanswered_ > kUnansweredLimit) {
    answer = ChooserAnswer::Confirm(toolkit::clBlack);
  }
  choosers_.push_back(std::move(record));
  return answer;
}

std::optional<BoxPress> AnswerBook::TakeBox(SeenBox record, std::function<bool()>& when) {
  std::optional<BoxPress> press;
  // `next` points into the queue, so its label and condition are taken before the pop. Without a
  // match `when` is left untouched.
  if (auto* next = answers_.empty() ? nullptr : std::get_if<BoxAnswer>(&answers_.front())) {
    if (next->label == kEscapeKey) press = BoxPress{BoxPress::Way::EscapeKey};
    if (next->label == kCloseBox) press = BoxPress{BoxPress::Way::CloseBox};
    // Labels must match exactly; of two equal ones the first wins.
    for (std::size_t i = 0; i < record.buttons.size() && !press; ++i) {
      if (record.buttons[i] == next->label) press = BoxPress{BoxPress::Way::Button, i};
    }
    if (press) {
      record.pressed = next->label;
      when = std::move(next->when);
      answers_.pop_front();
    }
  }
  unanswered_ = press ? 0 : unanswered_ + 1;
  seen_.push_back(std::move(record));
  return press;
}

std::string AnswerBook::Unanswered() const {
  std::string unanswered;
  for (const SeenBox& box : seen_) {
    if (box.pressed.empty()) unanswered += "the box \"" + box.text + "\"\n";
  }
  for (const SeenChooser& chooser : choosers_) {
    if (!chooser.answered) unanswered += "the colour chooser \"" + chooser.caption + "\"\n";
  }
  return unanswered;
}

void ModalBoxes::AnswerNext(std::string label, std::function<bool()> when) {
  book_.AddBox(std::move(label), std::move(when));
}

void ModalBoxes::AnswerNextChooser(ChooserAnswer answer) {
  book_.AddChooser(answer);
}

const std::vector<SeenBox>& ModalBoxes::Seen() const {
  return book_.Seen();
}

const std::vector<SeenChooser>& ModalBoxes::SeenChoosers() const {
  return book_.SeenChoosers();
}

std::string ModalBoxes::Unanswered() const {
  return book_.Unanswered();
}

}  // namespace automation
