#include "ui/frm_cleaner.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/main_module.h"
#include "settings/value_forms.h"
#include "stats/clean_log.h"

namespace quovix {

frmCleaner::frmCleaner(MainModule& m, QWidget* parent) : QWidget(parent), m_(m) {
  setWindowTitle(QStringLiteral("Quovix"));
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(593, 241);
  auto* layout = new QVBoxLayout(this);
  Label3_ = new QLabel(QStringLiteral("Освобождено 0 МБ"), this);
  layout->addWidget(Label3_);
}

void frmCleaner::ShowCleanInfo() {
  Label3_->setText(QStringLiteral("Освобождено ") + NumberText(m_.state.RunCleanedSpace) + QStringLiteral(" МБ"));
}

void frmCleaner::PlayExpBar() {}

void frmCleaner::AnimExit() { m_.process.exitNow(); }

void frmCleaner::ProgLog(const QString& text) { (void)quovix::ProgLog(m_.files.cleanLog(), m_.clock.now(), text); }

void frmCleaner::closeEvent(QCloseEvent* event) {
  event->accept();
  AnimExit();
}

}  // namespace quovix
