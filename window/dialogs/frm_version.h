// The About box: the program's title, version and the maker's lines on a borderless panel.
#pragma once

#include <QDialog>

class QPaintEvent;
class QShowEvent;
class QWidget;

// Loaded afresh for each opening; only its button closes it.
class frm_Version : public QDialog {
  Q_OBJECT

 public:
  explicit frm_Version(QWidget* owner);

  // Esc and a close request from the window system do nothing: only cmd_Close closes.
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
};
