// The about dialog: the program's name, version and maker.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "colors.h"
#include "fonts.h"
#include "grlink.h"
#include "main_form.h"
#include "modal_dialog.h"
#include "toolbar_images.h"

// Null until CreateForms assigns it, and again after FreeForms.
TAboutBox* AboutBox = nullptr;

namespace {

constexpr const char* kMakerAddress = "https://velmora.example.com/";

// The label belongs to Parent, which deletes it. Its size is fitted to the font in force during
// the call, so a caller that sets another font afterwards must call adjustSize again.
QLabel* PlacedLabel(QWidget* Parent, const char* name, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, Parent);
  if (name != nullptr) label->setObjectName(QLatin1String(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

// Client area 275 x 232, a fixed dialog border, centred on the screen.
TAboutBox::TAboutBox() {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setFont(FontOf("MS Sans Serif", 11));
  setFixedSize(275, 232);
  setModal(true);

  // Raised inner and lowered outer bevel.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setGeometry(8, 8, 257, 161);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(16, 16, 33, 33);
  // The leading :: reaches the global function, which the member of the same name hides here.
  // Passing the device pixel ratio keeps the icon sharp on scaled screens: at ratio 2 it asks for
  // 66 x 66 pixels.
  ProgramIcon->setPixmap(::ProgramIcon().pixmap(QSize(33, 33), devicePixelRatioF()));
  ProgramIcon->setScaledContents(true);

  // The panel holds the six below; their positions are within it.
  ProductName = PlacedLabel(Panel1, "ProductName", QStringLiteral("Corvane"), 80, 16);
  ProductName->setFont(FontOf("MS Sans Serif", 19, true));
  // Refits the label to the larger bold font; at its earlier size the text could be cut off.
  ProductName->adjustSize();
  Version = PlacedLabel(Panel1, "Version", QStringLiteral("Version 1.1"), 80, 42);
  PlacedLabel(Panel1, nullptr, QStringLiteral("Made by"), 16, 83);
  Label1 = PlacedLabel(Panel1, "Label1", QStringLiteral("Velmora"), 80, 80);
  Label1->setFont(FontOf("MS Sans Serif", 16, true));
  Label1->setStyleSheet(QStringLiteral("color: black"));
  Label1->adjustSize();

  Grlink1 = new TGrlink(Panel1);
  Grlink1->setObjectName(QStringLiteral("Grlink1"));
  Grlink1->SetCaption(kMakerAddress);
  // The shown text and the link's target are set separately, from one constant so that they agree.
  Grlink1->URL = kMakerAddress;
  Grlink1->SetFontColor(clBlue);
  Grlink1->move(80, 104);
  Grlink1->adjustSize();

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(103, 188, 75, 25);
  // Enter presses the default button, which closes the dialog through accept.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // Centring then would undo a move made by the user.
  if (event->spontaneous()) return;
  CentreOnScreen(this);
}
