// The name-entry dialog of Add Variable and Add Page.
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "edit.h"
#include "fonts.h"
#include "handler_guard.h"
#include "main_form.h"
#include "modal_dialog.h"

TAddWordForm* AddWordForm = nullptr;

// Client area 313 x 104, a fixed dialog border; the caption is set before each showing.
TAddWordForm::TAddWordForm() {
  setObjectName(QStringLiteral("AddWordForm"));
  setWindowTitle(QStringLiteral("Add"));
  setFont(FontOf("MS Sans Serif", 11));
  setFixedSize(313, 104);
  setModal(true);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(79, 68, 75, 25);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  cancel_btn = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_btn->setObjectName(QStringLiteral("CancelBtn"));
  cancel_btn->setGeometry(159, 68, 75, 25);
  cancel_btn->setAutoDefault(false);
  connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects as well

  Label1 = new QLabel(QStringLiteral("Enter Name"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(32, 8, 249, 13);

  Edit1 = new TEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(32, 24, 249, 21);

  // Tab order: Edit1, OKBtn, CancelBtn.
  setTabOrder(Edit1, OKBtn);
  setTabOrder(OKBtn, cancel_btn);
}

void TAddWordForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  CentreOnScreen(this);
  RunHandler([this] { FormShow(this); });
}

void TAddWordForm::FormShow(TObject* /*Sender*/) { Edit1->setFocus(); }
