// The plainest Qt 6 program with zorbel's window: its title, place, client size and font, and
// the two buttons with their captions, and nothing else. What the Linux build is measured
// against.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Trial Program for Zorbel"));
  QFont font = window.font();
  font.setPixelSize(20);
  window.setFont(font);
  window.move(187, 208);
  window.resize(553, 403);
  QPushButton go(QStringLiteral("GO"), &window);
  go.setGeometry(400, 320, 105, 55);
  QPushButton colour(QStringLiteral("choose background colour"), &window);
  colour.setGeometry(32, 336, 287, 38);
  window.show();
  return QApplication::exec();
}
