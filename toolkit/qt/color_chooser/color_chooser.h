// The colour chooser window: basic and custom colour grids, a hue/saturation/luminance editor
// with numeric fields kept in step, "Add to Custom Colors", OK and Cancel. A plain Qt dialog that
// knows nothing of the layer: it takes and gives QColor. Built from plain widgets so that it reads
// and writes no settings file.
#pragma once

#include <QColor>
#include <QDialog>
#include <span>
#include <vector>

class QPushButton;
class QSpinBox;

namespace toolkit::qt {

class ColorSwatch;
class HueSatField;
class LuminanceBar;
class SwatchGrid;

class ColorChooser final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kBasicColumns = 8;
  static constexpr int kBasicRows = 6;

  // Opens on `initial`, with one custom slot for each of `custom_colors`. The caption is "Color"
  // until the owner gives another.
  ColorChooser(QColor initial, std::span<const QColor> custom_colors, QWidget* parent = nullptr);

  // The 48 colours of the basic grid in reading order.
  static std::span<const QColor> BasicColors();

  // A caption Qt's catalogue knows for a colour chooser, such as "Select Color", is shown in the
  // user's language; any other as it is.
  void SetCaption(const QString& caption);

  QColor CurrentColor() const { return colour_; }
  // The custom slots as they stand, in the order they came.
  std::vector<QColor> CustomColors() const;

 private:
  void BuildLayout();
  void Connect();

  // The current colour from red, green and blue; the hue stays when the colour has none.
  void SetRgb(QColor colour);
  void SetHsl(int hue, int saturation, int luminance);
  // Shows the current colour in every part but the grids.
  void ShowCurrent();
  // After an edit: the basic cell of the current colour is selected, if there is one.
  void FollowInBasicGrid();

  void PickBasic(int index);
  void PickCustom(int index);
  void RgbEdited();
  void HslEdited();
  void AddToCustom();

  QColor colour_;
  int hue_ = 0;
  int saturation_ = 0;
  int luminance_ = 0;
  // Where "Add to Custom Colors" goes when no custom slot is selected.
  int next_slot_ = 0;

  SwatchGrid* basic_;
  SwatchGrid* custom_;
  HueSatField* field_;
  LuminanceBar* bar_;
  ColorSwatch* swatch_;
  QSpinBox* hue_box_;
  QSpinBox* saturation_box_;
  QSpinBox* luminance_box_;
  QSpinBox* red_box_;
  QSpinBox* green_box_;
  QSpinBox* blue_box_;
  QPushButton* add_custom_;
};

}  // namespace toolkit::qt
