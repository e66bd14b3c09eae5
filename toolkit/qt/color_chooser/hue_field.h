// The hue/saturation field and the luminance bar of the colour chooser: the two parts that pick
// a colour by its place in a spectrum.
#pragma once

#include <QImage>
#include <QWidget>

namespace toolkit::qt {

// The ranges of hue and of saturation, luminance and each channel, as the chooser shows them.
inline constexpr int kMaxHue = 359;
inline constexpr int kMaxLevel = 255;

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
  // Moves the cross as the user does, reporting the change.
  void Change(int hue, int saturation);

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
  // Moves the marker as the user does, reporting the change.
  void Change(int luminance);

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

  int hue_ = 0;
  int saturation_ = 0;
  int luminance_ = 0;
};

}  // namespace toolkit::qt
