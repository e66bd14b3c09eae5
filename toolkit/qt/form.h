// The Qt form: a top-level widget that shows the canvas's backing image of the client area.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "toolkit/drivers.h"

namespace toolkit::qt {

class FormWidget final : public QWidget {
 public:
  explicit FormWidget(EventSink& form);

  // What canvas drawing goes into, in logical coordinates; the window shows it on every
  // repaint. It holds a pixel for each device pixel, so drawing is as sharp as the screen.
  QImage& Surface();

  // Tab and Shift+Tab move through these stops in order. Kept here rather than in Qt's focus
  // chain, which ignores some reorderings.
  void SetTabStopAfter(QWidget* previous, QWidget* stop);
  void FocusFirstStop();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Makes the surface `size` logical pixels at the screen's pixel ratio, keeping its drawing.
  void RebuildSurface(QSize size);

  EventSink& form_;
  QImage surface_;
  std::vector<QPointer<QWidget>> tab_stops_;
};

class QtFormDriver final : public FormDriver {
 public:
  explicit QtFormDriver(EventSink& form);
  ~QtFormDriver() override;

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void SetBounds(int left, int top, int client_width, int client_height) override;
  void SetFont(const TFont& font) override;
  void Show() override;
  void Hide() override;
  TSize ClientSize() const override;
  TPoint Position() const override;

  FormWidget& Widget() { return *widget_; }

  void SetTabStopAfter(QWidget* previous, QWidget* stop) {
    widget_->SetTabStopAfter(previous, stop);
  }

 private:
  FormWidget* widget_;  // deleted in the destructor; Qt parents none of it
};

}  // namespace toolkit::qt
