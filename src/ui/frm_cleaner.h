#pragma once

#include <QLabel>
#include <QWidget>

namespace quovix {

struct MainModule;

// The main window: the results of the day, of this run and of all time.
class frmCleaner : public QWidget {
  Q_OBJECT

 public:
  explicit frmCleaner(MainModule& m, QWidget* parent = nullptr);

  // Fills the result labels from the program state.
  void ShowCleanInfo();
  // Starts the growth animation of the experience bar.
  void PlayExpBar();
  // The single way out of the program.
  void AnimExit();
  // Appends one line to the clean log.
  void ProgLog(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MainModule& m_;
  QLabel* Label3_ = nullptr;
};

}  // namespace quovix
