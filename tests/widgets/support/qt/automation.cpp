// The widget tests' automation on the Qt widget set: modal boxes and the colour chooser are
// found by polling the application's active modal widget and answered through their widgets;
// buttons and timers are reached through the widget set's test seam.
#include "tests/widgets/support/automation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "test_seam.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/qt/convert.h"

namespace automation {

namespace {

// "&End Program" is shown as "End Program"; "&&" stands for a shown "&".
std::string ShownLabel(const QString& label) {
  QString shown;
  for (qsizetype i = 0; i < label.size(); ++i) {
    // A marker is dropped and the character after it is taken as it stands, so "a&&b" gives "a&b";
    // a lone "&" at the very end has nothing to mark and is kept.
    if (label[i] == u'&' && i + 1 < label.size()) ++i;
    shown += label[i];
  }
  return shown.toStdString();
}

// The order returned here becomes the order of the recorded labels, and so the numbering by which
// a BoxPress names its button.
QList<QAbstractButton*> ButtonsOf(QWidget& box) {
  if (auto* message_box = qobject_cast<QMessageBox*>(&box)) return message_box->buttons();
  return box.findChildren<QAbstractButton*>();
}

// The chooser's parts go by their object names, as a user goes by their labels.
QSpinBox& NumberBox(QWidget& chooser, const char* name) {
  auto* box = chooser.findChild<QSpinBox*>(QString::fromLatin1(name));
  if (box == nullptr) throw std::logic_error(std::string("the chooser has no field ") + name);
  return *box;
}

// Selects what the field shows and types over it.
void Type(QWidget& chooser, const char* name, int value) {
  QSpinBox& box = NumberBox(chooser, name);
  box.setFocus();
  // Without the selection the digits would be inserted into the old text: 64 typed into a field
  // showing 128 would not leave 64.
  box.selectAll();
  QTest::keyClicks(&box, QString::number(value));
}

// Must run before AnswerChooser types anything, so that the record holds the colours the chooser
// opened with.
SeenChooser LookAtChooser(QWidget& chooser) {
  SeenChooser seen;
  seen.caption = chooser.windowTitle().toStdString();
  seen.fields_shown = NumberBox(chooser, "red").isVisible() &&
                      NumberBox(chooser, "green").isVisible() &&
                      NumberBox(chooser, "blue").isVisible();
  seen.preselected =
      toolkit::RGB(NumberBox(chooser, "red").value(), NumberBox(chooser, "green").value(),
                   NumberBox(chooser, "blue").value());
  for (std::size_t i = 0; i < seen.custom_colours.size(); ++i) {
    // Slots are named from zero, "custom_0" first, and each carries its colour in its "color"
    // property, so no pixels need reading.
    auto* cell = chooser.findChild<QWidget*>(QStringLiteral("custom_%1").arg(i));
    if (cell == nullptr)
      throw std::logic_error("the chooser has no custom slot " + std::to_string(i));
    seen.custom_colours[i] = toolkit::qt::FromQColor(cell->property("color").value<QColor>());
  }
  return seen;
}

// The confirming or cancelling click comes last because it may close the chooser, while the steps
// before it still need its parts.
void AnswerChooser(QWidget& chooser, const ChooserAnswer& answer) {
  if (answer.colour) {
    Type(chooser, "red", toolkit::GetRValue(*answer.colour));
    Type(chooser, "green", toolkit::GetGValue(*answer.colour));
    Type(chooser, "blue", toolkit::GetBValue(*answer.colour));
  }
  if (answer.add_to_custom) {
    auto* add = chooser.findChild<QAbstractButton*>(QStringLiteral("add_custom"));
    if (add == nullptr) throw std::logic_error("the chooser has no add button");
    add->click();
  }
  auto* buttons = chooser.findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
  if (buttons == nullptr) throw std::logic_error("the chooser has no buttons");
  buttons->button(answer.confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
}

}  // namespace

// Polls for a modal widget, records each new one once in the answer book, then answers it once.
// The timer keeps ticking inside a dialog's nested event loop, which is how a box gets answered
// while the code that opened it is still blocked.
struct ModalBoxes::Watcher {
  // Borrowed, so it must outlive the watcher.
  AnswerBook& book;
  QTimer poll;
  // The window being answered; it stays modal until its loop has seen the answer.
  QPointer<QWidget> current;
  // Keeps later ticks from answering the same window again while it is still closing.
  bool acted = false;
  std::function<void()> act;
  // Empty means answer at once; otherwise the answer waits for the first tick on which this
  // returns true.
  std::function<bool()> when;

  explicit Watcher(AnswerBook& answers) : book(answers) {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this] { Look(); });
    poll.start();
  }

  void Look() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) return;
    // The QPointer turns null when its widget is destroyed, so a new dialog that happens to reuse
    // the old address still counts as new.
    if (window != current.data()) {
      current = window;
      acted = false;
      // TakeChooser sets no condition, so one left over from an earlier box would hold the
      // chooser's answer back.
      when = {};
      if (window->objectName() == QLatin1String("toolkit_color_dialog")) {
        TakeChooser(*window);
      } else {
        TakeBox(*window);
      }
    }
    if (acted || (when && !when())) return;
    // Set before acting, since a click may run handlers that spin the event loop; a tick arriving
    // then finds the same window already answered and returns.
    acted = true;
    act();
  }

  // The answer is fetched now but typed by Look through `act`, which stays stored after the
  // chooser is gone; hence the guarded pointer.
  void TakeChooser(QWidget& window) {
    const ChooserAnswer answer = book.TakeChooser(LookAtChooser(window));
    QPointer<QWidget> chooser = &window;
    act = [chooser, answer] {
      if (chooser) AnswerChooser(*chooser, answer);
    };
  }

  // Takes any modal widget other than the colour chooser. One that is not a QMessageBox is
  // recorded with its caption and buttons only.
  void TakeBox(QWidget& box) {
    SeenBox record;
    record.caption = box.windowTitle().toStdString();
    if (auto* message_box = qobject_cast<QMessageBox*>(&box)) {
      record.text = message_box->text().toStdString();
      record.icon =
          message_box->icon() != QMessageBox::NoIcon || !message_box->iconPixmap().isNull();
    }
    // Runs parallel to record.buttons, so the book's index picks the widget whose label it saw.
    // The pointers are guarded because `when` may delay the press.
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : ButtonsOf(box)) {
      record.buttons.push_back(ShownLabel(button->text()));
      buttons.emplace_back(button);
    }
    const std::optional<BoxPress> pick = book.TakeBox(std::move(record), when);
    QPointer<QAbstractButton> press =
        pick && pick->way == BoxPress::Way::Button ? buttons[pick->button] : nullptr;
    QPointer<QWidget> window = &box;
    // With no pick, or when the chosen button has since been destroyed, the box is dismissed: a
    // QDialog is rejected, another window closed.
    act = [window, press, pick] {
      if (pick && pick->way == BoxPress::Way::EscapeKey) {
        if (window) QTest::keyClick(window, Qt::Key_Escape);
      } else if (pick && pick->way == BoxPress::Way::CloseBox) {
        // What a window manager's close box asks: a close event, which the box may refuse.
        if (window) window->close();
      } else if (press) {
        press->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(window.data())) {
        dialog->reject();
      } else if (window) {
        window->close();
      }
    };
  }
};

ModalBoxes::ModalBoxes() : watcher_(std::make_unique<Watcher>(book_)) {}

// Defined here, where Watcher is a complete type, as unique_ptr needs to delete it; that also ends
// the polling.
ModalBoxes::~ModalBoxes() = default;

// Reads the native widget's text rather than the component's Caption, so a caption that never
// reached the screen shows up.
std::string ShownCaption(toolkit::TButton& button) {
  if (button.Owner() == nullptr) throw std::logic_error("the button is not on a form");
  QPushButton* widget = toolkit::test_seam::ButtonWindow(button.Owner()->Name(), button.Name());
  if (widget == nullptr) throw std::logic_error("no widget shows the button " + button.Name());
  return ShownLabel(widget->text());
}

// Position, size and caption must all match the component before the click. A box opened by the
// click's handler has to be answered by a living ModalBoxes, since click() returns only after the
// handler does.
void PressButton(toolkit::TButton& button) {
  if (button.Owner() == nullptr) throw std::logic_error("the button is not on a form");
  QPushButton* widget = toolkit::test_seam::ButtonWindow(button.Owner()->Name(), button.Name());
  const QRect bounds(button.Left(), button.Top(), button.Width(), button.Height());
  if (widget == nullptr || widget->geometry() != bounds ||
      ShownLabel(widget->text()) != button.Caption()) {
    throw std::logic_error("no widget shows the button " + button.Name());
  }
  widget->click();
}

void RefuseNextTimer() {
  toolkit::test_seam::RefuseNextTimer();
}

Snapshot TakeSnapshot(const toolkit::TForm& form) {
  QWidget* window = toolkit::test_seam::FormWindow(form.Name());
  if (window == nullptr) throw std::logic_error("no window shows the form " + form.Name());
  // Rendered through the window's paint event, as the screen gets it.
  const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Snapshot snapshot{image.width(), image.height(), {}};
  // Pixels are stored row by row: in an image 300 wide, (200, 100) lands at index 100 * 300 + 200
  // = 30200.
  snapshot.pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      snapshot.pixels.push_back(toolkit::RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
  }
  return snapshot;
}

// Comes from the application's palette, so a window given a palette of its own may differ.
toolkit::TColor StandardWindowColour() {
  return toolkit::qt::FromQColor(QApplication::palette().color(QPalette::Window));
}

void ProcessEvents() {
  toolkit::test_seam::ProcessEvents();
}

void WaitForEvents() {
  toolkit::test_seam::WaitForEvents();
}

}  // namespace automation
