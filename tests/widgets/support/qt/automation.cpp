// The widget tests' automation on the Qt widget set: modal boxes and the colour chooser are
// found by polling the application's active modal widget and answered through their widgets,
// and a timer is refused by moving its QTimer to a thread that never runs, from where Qt will
// not start it.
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
#include <QThread>
#include <QTimer>
#include <stdexcept>

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/form.h"
#include "toolkit/qt/timer.h"
#include "toolkit/timer.h"

namespace automation {

namespace {

// "&End Program" is shown as "End Program"; "&&" stands for a shown "&".
std::string ShownLabel(const QString& label) {
  QString shown;
  for (qsizetype i = 0; i < label.size(); ++i) {
    if (label[i] == u'&' && i + 1 < label.size()) ++i;
    shown += label[i];
  }
  return shown.toStdString();
}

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
  box.selectAll();
  QTest::keyClicks(&box, QString::number(value));
}

SeenChooser LookAtChooser(QWidget& chooser) {
  SeenChooser seen;
  seen.caption = chooser.windowTitle().toStdString();
  seen.preselected =
      toolkit::RGB(NumberBox(chooser, "red").value(), NumberBox(chooser, "green").value(),
                   NumberBox(chooser, "blue").value());
  for (std::size_t i = 0; i < seen.custom_colours.size(); ++i) {
    auto* cell = chooser.findChild<QWidget*>(QStringLiteral("custom_%1").arg(i));
    if (cell == nullptr)
      throw std::logic_error("the chooser has no custom slot " + std::to_string(i));
    seen.custom_colours[i] = toolkit::qt::FromQColor(cell->property("color").value<QColor>());
  }
  return seen;
}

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

struct ModalBoxes::Watcher {
  AnswerBook& book;
  QTimer poll;
  // The window being answered; it stays modal until its loop has seen the answer.
  QPointer<QWidget> current;
  bool acted = false;
  std::function<void()> act;
  std::function<bool()> when;

  explicit Watcher(AnswerBook& answers) : book(answers) {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this] { Look(); });
    poll.start();
  }

  void Look() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) return;
    if (window != current.data()) {
      current = window;
      acted = false;
      when = {};
      if (window->objectName() == QLatin1String("toolkit_color_dialog")) {
        TakeChooser(*window);
      } else {
        TakeBox(*window);
      }
    }
    if (acted || (when && !when())) return;
    acted = true;
    act();
  }

  void TakeChooser(QWidget& window) {
    const ChooserAnswer answer = book.TakeChooser(LookAtChooser(window));
    QPointer<QWidget> chooser = &window;
    act = [chooser, answer] {
      if (chooser) AnswerChooser(*chooser, answer);
    };
  }

  void TakeBox(QWidget& box) {
    SeenBox record;
    record.caption = box.windowTitle().toStdString();
    if (auto* message_box = qobject_cast<QMessageBox*>(&box)) {
      record.text = message_box->text().toStdString();
    }
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : ButtonsOf(box)) {
      record.buttons.push_back(ShownLabel(button->text()));
      buttons.emplace_back(button);
    }
    const std::optional<std::size_t> pick = book.TakeBox(std::move(record), when);
    QPointer<QAbstractButton> press = pick ? buttons[*pick] : nullptr;
    QPointer<QWidget> window = &box;
    act = [window, press] {
      if (press) {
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

ModalBoxes::~ModalBoxes() = default;

void PressButton(toolkit::TButton& button) {
  auto* form = dynamic_cast<toolkit::TForm*>(button.Owner());
  if (form == nullptr) throw std::logic_error("the button is not on a form");
  QWidget& window = static_cast<toolkit::qt::QtFormDriver&>(form->Driver()).Widget();
  const QRect bounds(button.Left(), button.Top(), button.Width(), button.Height());
  for (QPushButton* widget : window.findChildren<QPushButton*>()) {
    if (widget->geometry() == bounds && ShownLabel(widget->text()) == button.Caption()) {
      widget->click();
      return;
    }
  }
  throw std::logic_error("no widget shows the button " + button.Name());
}

void RefuseTimer(toolkit::TTimer& timer) {
  // Qt starts a timer only from the thread its object lives in. This thread never runs, so the
  // timer can never start again; it is left alive for as long as the timer may be.
  static QThread* const nowhere = new QThread;
  QTimer& q_timer = static_cast<toolkit::qt::QtTimerDriver&>(timer.Driver()).Timer();
  q_timer.stop();
  q_timer.moveToThread(nowhere);
}

toolkit::TColor StandardWindowColour() {
  return toolkit::qt::FromQColor(QApplication::palette().color(QPalette::Window));
}

}  // namespace automation
