#include "message_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "modal_dialog.h"
#include "qt_text.h"

namespace {

struct ButtonKind {
  TMsgDlgBtn Button;
  const char* Caption;
  TModalResult Result;
};

constexpr ButtonKind kButtons[] = {
    {mbYes, "Yes", mrYes},          {mbNo, "No", mrNo},          {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel}, {mbAbort, "Abort", mrAbort}, {mbRetry, "Retry", mrRetry},
    {mbIgnore, "Ignore", mrIgnore},
};

const ButtonKind& KindOf(TMsgDlgBtn button) {
  return *std::find_if(std::begin(kButtons), std::end(kButtons),
                       [button](const ButtonKind& k) { return k.Button == button; });
}

QMessageBox::Icon IconOf(TMsgDlgType dlg_type) {
  switch (dlg_type) {
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::Question;
  }
}

// A box that, when no button answers Esc, still closes on Esc and the close box, answering
// Cancel. (QMessageBox would otherwise pick an escape button of its own or refuse to close.)
class MessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool ClosedWithoutButton = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (escapeButton() == nullptr && event->key() == Qt::Key_Escape) {
      CloseWithoutButton();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (escapeButton() == nullptr && clickedButton() == nullptr) {
      event->accept();
      CloseWithoutButton();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  void CloseWithoutButton() {
    ClosedWithoutButton = true;
    done(0);
  }
};

}  // namespace

const char* MessageDlgCaption(TMsgDlgType dlg_type) {
  switch (dlg_type) {
    case mtError:
      return "Error";
    case mtInformation:
      return "Information";
    default:
      return "Confirm";
  }
}

TModalResult MessageDlg(const std::string& msg, TMsgDlgType dlg_type,
                        std::initializer_list<TMsgDlgBtn> buttons) {
  MessageBox box(QApplication::activeWindow());
  box.setObjectName("MessageDlg");
  box.setWindowTitle(MessageDlgCaption(dlg_type));
  box.setIcon(IconOf(dlg_type));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(msg));

  std::vector<std::pair<QPushButton*, TModalResult>> answers;
  auto offered = [&](TMsgDlgBtn button) -> QPushButton* {
    for (size_t i = 0; i < buttons.size(); ++i)
      if (buttons.begin()[i] == button) return answers[i].first;
    return nullptr;
  };
  for (TMsgDlgBtn button : buttons) {
    const ButtonKind& kind = KindOf(button);
    // One role for all keeps the buttons in the given order, and no button becomes the
    // default or the escape button by its role.
    QPushButton* push = box.addButton(kind.Caption, QMessageBox::ActionRole);
    push->setObjectName(kind.Caption);
    answers.emplace_back(push, kind.Result);
  }
  QPushButton* default_button = offered(mbOK) ? offered(mbOK) : offered(mbYes);
  if (default_button != nullptr) {
    box.setDefaultButton(default_button);
  } else {
    // Without a default button Enter presses nothing: no button takes the role by focus.
    for (auto& answer : answers) answer.first->setAutoDefault(false);
  }
  QPushButton* escape = offered(mbCancel);
  if (escape == nullptr) escape = offered(mbNo);
  if (escape == nullptr) escape = offered(mbOK);
  box.setEscapeButton(escape);

  ExecModal(box);
  if (box.ClosedWithoutButton) return mrCancel;
  for (auto& answer : answers)
    if (box.clickedButton() == answer.first) return answer.second;
  return mrCancel;
}
