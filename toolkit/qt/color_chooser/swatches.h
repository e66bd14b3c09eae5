// The colour cells of the chooser: the basic and custom grids and the swatch of the current
// colour.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QWidget>
#include <span>
#include <utility>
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
  // Whether the keyboard is on this cell: its grid has the focus and this is the current cell.
  bool HasKeyboard() const;
  // What a person calls it, for assistive technology: "red", "custom colour 3".
  const QString& Name() const { return name_; }
  void SetName(QString name) { name_ = std::move(name); }

  QSize sizeHint() const override { return {30, 26}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SwatchGrid& grid_;
  int index_;
  QColor colour_;
  QString name_;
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
  void SetCellName(int index, QString name) { cells_[index]->SetName(std::move(name)); }

 signals:
  void picked(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Pick(int index);
  // Tells assistive technology which cell the keyboard is on.
  void ReportCurrent();

  std::vector<SwatchCell*> cells_;
  int columns_;
  int selected_ = -1;
  int current_ = 0;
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
