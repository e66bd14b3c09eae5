// The Qt form: a top-level widget that shows the canvas's backing image of the client area.
#pragma once

#include <QImage>
#include <QWidget>

#include "toolkit/drivers.h"

namespace toolkit {

class TForm;

namespace qt {

class FormWidget final : public QWidget {
 public:
  explicit FormWidget(TForm& form);

  // What canvas drawing goes into; the window shows it on every repaint.
  QImage& Surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TForm& form_;
  QImage surface_;
};

class QtFormDriver final : public FormDriver {
 public:
  explicit QtFormDriver(TForm& form);
  ~QtFormDriver() override;

  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int client_width, int client_height) override;
  void SetFont(const TFont& font) override;
  void Show() override;
  void Hide() override;
  TSize ClientSize() const override;
  TPoint Position() const override;

  FormWidget& Widget() { return *widget_; }

 private:
  FormWidget* widget_;  // deleted in the destructor; Qt parents none of it
};

}  // namespace qt
}  // namespace toolkit
