// The plainest Qt 6 program with zorbel's window: its title, place, client size and font, and
// the two buttons with their captions, as the program's form has them (main_window_form.h, which
// the build writes from it), and nothing else. What the Linux build is measured against.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "main_window_form.h"

namespace {

QRect Geometry(main_window::Box box) {
  return {box.x, box.y, box.width, box.height};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace main_window;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8(kTitle));
  QFont font = window.font();
  font.setPixelSize(-kFontHeight);
  window.setFont(font);
  window.move(kWindow.x, kWindow.y);
  window.resize(kWindow.width, kWindow.height);
  QPushButton go(QString::fromUtf8(kGoCaption), &window);
  go.setGeometry(Geometry(kGoButton));
  QPushButton colour(QString::fromUtf8(kColourCaption), &window);
  colour.setGeometry(Geometry(kColourButton));
  window.show();
  return QApplication::exec();
}
