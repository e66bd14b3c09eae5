// The plainest Qt 6 program that runs zorbel's animation: the window of plain_qt_window.cpp, a
// backing image the drawing goes into, a 20 ms timer, and per tick the two text draws with an
// opaque cell and the same dirty rectangles as the Linux build. What its ticks are measured
// against.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "main_window_form.h"

namespace {

QRect Geometry(main_window::Box box) {
  return {box.x, box.y, box.width, box.height};
}

class Window : public QWidget {
 public:
  Window() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    using namespace main_window;
    setWindowTitle(QString::fromUtf8(kTitle));
    QFont font = this->font();
    font.setPixelSize(-kFontHeight);
    setFont(font);
    move(kWindow.x, kWindow.y);
    resize(kWindow.width, kWindow.height);
    go_.setGeometry(Geometry(kGoButton));
    colour_.setGeometry(Geometry(kColourButton));
    text_font_.setPixelSize(21);  // 16 points at 96 pixels an inch
    text_font_.setBold(true);
    timer_.setInterval(20);
    connect(&go_, &QPushButton::clicked, this, &Window::Go);
    connect(&timer_, &QTimer::timeout, this, &Window::Tick);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& r : event->region()) {
      if (surface_.isNull()) {
        painter.fillRect(r, palette().color(QPalette::Window));
      } else {
        painter.drawImage(r, surface_, r);
      }
    }
  }

 private:
  void Go() {
    if (surface_.isNull()) surface_ = QImage(size(), QImage::Format_RGB32);
    surface_.fill(Qt::white);
    update();
    x_ = 0;
    y_ = 0;
    timer_.start();
  }

  void Tick() {
    Text(QStringLiteral("Hello"), Qt::white);
    x_ += 4;
    y_ += 2;
    if (x_ < 200) {
      Text(QStringLiteral("Hello"), Qt::red);
    } else {
      timer_.stop();
      Text(QStringLiteral("Hello from Zorbel"), Qt::red);
    }
  }

  // Text on a white cell, and the cell with a margin for overhanging glyphs repainted.
  void Text(const QString& text, const QColor& colour) {
    const QFontMetrics metrics(text_font_);
    const QRect cell(x_, y_, metrics.horizontalAdvance(text), metrics.height());
    {
      QPainter painter(&surface_);
      painter.fillRect(cell, Qt::white);
      painter.setFont(text_font_);
      painter.setPen(colour);
      painter.drawText(QPoint(x_, y_ + metrics.ascent()), text);
    }
    update(cell.adjusted(-2, -2, 2, 2));
  }

  QPushButton go_{QString::fromUtf8(main_window::kGoCaption), this};
  QPushButton colour_{QString::fromUtf8(main_window::kColourCaption), this};
  QTimer timer_;
  QImage surface_;
  QFont text_font_ = font();
  int x_ = 0;
  int y_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.show();
  return QApplication::exec();
}
