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

const ButtonKind& KindOf(TMsgDlgBtn Button) {
  return *std::find_if(std::begin(kButtons), std::end(kButtons),
                       [Button](const ButtonKind& K) { return K.Button == Button; });
}

QMessageBox::Icon IconOf(TMsgDlgType DlgType) {
  switch (DlgType) {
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
  void keyPressEvent(QKeyEvent* Event) override {
    if (escapeButton() == nullptr && Event->key() == Qt::Key_Escape) {
      CloseWithoutButton();
      return;
    }
    QMessageBox::keyPressEvent(Event);
  }
  void closeEvent(QCloseEvent* Event) override {
    if (escapeButton() == nullptr && clickedButton() == nullptr) {
      Event->accept();
      CloseWithoutButton();
      return;
    }
    QMessageBox::closeEvent(Event);
  }

 private:
  void CloseWithoutButton() {
    ClosedWithoutButton = true;
    done(0);
  }
};

}  // namespace

const char* MessageDlgCaption(TMsgDlgType DlgType) {
  switch (DlgType) {
    case mtError:
      return "Error";
    case mtInformation:
      return "Information";
    default:
      return "Confirm";
  }
}

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType,
                        std::initializer_list<TMsgDlgBtn> Buttons) {
  MessageBox Box(QApplication::activeWindow());
  Box.setObjectName("MessageDlg");
  Box.setWindowTitle(MessageDlgCaption(DlgType));
  Box.setIcon(IconOf(DlgType));
  Box.setTextFormat(Qt::PlainText);
  Box.setText(ToQString(Msg));

  std::vector<std::pair<QPushButton*, TModalResult>> Answers;
  auto Offered = [&](TMsgDlgBtn Button) -> QPushButton* {
    for (size_t I = 0; I < Buttons.size(); ++I)
      if (Buttons.begin()[I] == Button) return Answers[I].first;
    return nullptr;
  };
  for (TMsgDlgBtn Button : Buttons) {
    const ButtonKind& Kind = KindOf(Button);
    // One role for all keeps the buttons in the given order, and no button becomes the
    // default or the escape button by its role.
    QPushButton* Push = Box.addButton(Kind.Caption, QMessageBox::ActionRole);
    Push->setObjectName(Kind.Caption);
    Answers.emplace_back(Push, Kind.Result);
  }
  QPushButton* Default = Offered(mbOK) ? Offered(mbOK) : Offered(mbYes);
  if (Default != nullptr) {
    Box.setDefaultButton(Default);
  } else {
    // Without a default button Enter presses nothing: no button takes the role by focus.
    for (auto& Answer : Answers) Answer.first->setAutoDefault(false);
  }
  QPushButton* Escape = Offered(mbCancel);
  if (Escape == nullptr) Escape = Offered(mbNo);
  if (Escape == nullptr) Escape = Offered(mbOK);
  Box.setEscapeButton(Escape);

  ExecModal(Box);
  if (Box.ClosedWithoutButton) return mrCancel;
  for (auto& Answer : Answers)
    if (Box.clickedButton() == Answer.first) return Answer.second;
  return mrCancel;
}
