// The parts of the Qt colour chooser: grids of colour cells, the hue/saturation field, the
// luminance bar and the swatch of the current colour.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QWidget>
#include <span>
#include <vector>

namespace toolkit::qt {

class SwatchGrid;

// One cell of a grid. Takes no focus itself: the grid is one tab stop and moves among its cells
// with the arrow keys.
class SwatchCell final : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(QColor color READ Color)
  Q_PROPERTY(bool selected READ Selected)

 public:
  SwatchCell(SwatchGrid& grid, int index, QColor colour);

  QColor Color() const { return colour_; }
  void SetColor(QColor colour);
  bool Selected() const;

  QSize sizeHint() const override { return {30, 26}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SwatchGrid& grid_;
  int index_;
  QColor colour_;
};

// A grid of colour cells named <prefix>0, <prefix>1, ... in reading order, at most one of them
// selected. A click, an arrow key or Space picks a cell.
class SwatchGrid final : public QWidget {
  Q_OBJECT

 public:
  SwatchGrid(int columns, std::span<const QColor> colours, const QString& name_prefix,
             QWidget* parent = nullptr);

  int Count() const { return static_cast<int>(cells_.size()); }
  QColor Color(int index) const { return cells_[index]->Color(); }
  void SetColor(int index, QColor colour) { cells_[index]->SetColor(colour); }
  // The first cell of the colour, or -1.
  int IndexOf(QColor colour) const;

  int Selected() const { return selected_; }
  // Selects a cell without reporting a pick; -1 selects none.
  void Select(int index);
  // The cell the keyboard is on.
  int Current() const { return current_; }

 signals:
  void picked(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Pick(int index);

  std::vector<SwatchCell*> cells_;
  int columns_;
  int selected_ = -1;
  int current_ = 0;
};

// Hue across (0 to 359 left to right), saturation up (0 to 255 bottom to top), drawn at half
// luminance, with a cross at the current point. Clicks, drags and arrow keys move it.
class HueSatField final : public QWidget {
  Q_OBJECT

 public:
  explicit HueSatField(QWidget* parent = nullptr);

  int Hue() const { return hue_; }
  int Saturation() const { return saturation_; }
  // Moves the cross without reporting a change.
  void SetValue(int hue, int saturation);

  QSize sizeHint() const override;

 signals:
  void changed(int hue, int saturation);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect Area() const;
  void PickAt(QPoint position);
  void Change(int hue, int saturation);

  QImage spectrum_;
  int hue_ = 0;
  int saturation_ = 0;
};

// Luminance 255 at the top to 0 at the bottom for the current hue and saturation, with a marker
// beside it. Clicks, drags, arrow keys, Page Up/Down, Home and End move it.
class LuminanceBar final : public QWidget {
  Q_OBJECT

 public:
  explicit LuminanceBar(QWidget* parent = nullptr);

  int Luminance() const { return luminance_; }
  // Shows the colour without reporting a change.
  void SetValue(int hue, int saturation, int luminance);

  QSize sizeHint() const override;

 signals:
  void changed(int luminance);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect Bar() const;
  void Change(int luminance);

  int hue_ = 0;
  int saturation_ = 0;
  int luminance_ = 0;
};

// A sunken box filled with the current colour.
class ColorSwatch final : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QColor color READ Color)

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  QColor Color() const { return colour_; }
  void SetColor(QColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace toolkit::qt
