#include "ui/frm_rewards.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace quovix {

frmNew::frmNew(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Quovix"));
  auto* layout = new QVBoxLayout(this);
  Label4 = new QLabel(QStringLiteral("+ 0 опыта"), this);
  Label5 = new QLabel(QStringLiteral("Вы достигли 1 уровня!"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(Label4);
  layout->addWidget(Label5);
  layout->addWidget(ok);
}

frmNewSkin::frmNewSkin(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Quovix"));
  auto* layout = new QVBoxLayout(this);
  auto* head = new QLabel(QStringLiteral("Вы открыли новый скин!"), this);
  Label1 = new QLabel(QStringLiteral("Black"), this);
  PicSkin = new QLabel(this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(head);
  layout->addWidget(Label1);
  layout->addWidget(PicSkin);
  layout->addWidget(ok);
}

}  // namespace quovix
