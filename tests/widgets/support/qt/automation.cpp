// The widget tests' automation on the Qt widget set: modal boxes are found by polling the
// application's active modal widget, and a timer is refused by moving its QTimer to a thread
// that never runs, from where Qt will not start it.
#include "tests/widgets/support/automation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <deque>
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

}  // namespace

struct ModalBoxes::Watcher {
  QTimer poll;
  std::deque<std::string> answers;
  std::vector<SeenBox> seen;
  QPointer<QWidget> answered;  // a box stays modal until its loop has seen the answer

  Watcher() {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [this] { Look(); });
    poll.start();
  }

  void Look() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || box == answered.data()) return;
    answered = box;
    SeenBox record;
    record.caption = box->windowTitle().toStdString();
    if (auto* message_box = qobject_cast<QMessageBox*>(box)) {
      record.text = message_box->text().toStdString();
    }
    QAbstractButton* press = nullptr;
    for (QAbstractButton* button : ButtonsOf(*box)) {
      record.buttons.push_back(ShownLabel(button->text()));
      if (!answers.empty() && record.buttons.back() == answers.front()) press = button;
    }
    if (press != nullptr) {
      record.pressed = answers.front();
      answers.pop_front();
    }
    seen.push_back(record);
    if (press != nullptr) {
      press->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(box)) {
      dialog->reject();
    } else {
      box->close();
    }
  }
};

ModalBoxes::ModalBoxes() : watcher_(std::make_unique<Watcher>()) {}

ModalBoxes::~ModalBoxes() = default;

void ModalBoxes::AnswerNext(std::string label) {
  watcher_->answers.push_back(std::move(label));
}

const std::vector<SeenBox>& ModalBoxes::Seen() const {
  return watcher_->seen;
}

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
