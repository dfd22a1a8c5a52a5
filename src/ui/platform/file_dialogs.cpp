#include "file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "file_names.h"
#include "modal_dialog.h"
#include "qt_text.h"

namespace {

// "*.*" means every file here; masks are separated by blanks in a Qt name filter.
QString QtMasks(const QString& Pattern) {
  QStringList Masks = Pattern.split(u';', Qt::SkipEmptyParts);
  for (QString& Mask : Masks) {
    Mask = Mask.trimmed();
    if (Mask == QLatin1String("*.*")) Mask = QStringLiteral("*");
  }
  return Masks.join(QChar(u' '));
}

// The labels of a label|pattern list.
QStringList FilterLabels(const std::string& Filter) {
  const QStringList Parts = ToQString(Filter).split(u'|');
  QStringList Labels;
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) Labels << Parts[I];
  return Labels;
}

// Its Qt name filters. The dialog shows the labels only (HideNameFilterDetails), so each
// filter is "label (masks)".
QStringList NameFilters(const std::string& Filter) {
  const QStringList Parts = ToQString(Filter).split(u'|');
  QStringList Filters;
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
    Filters << Parts[I] + QStringLiteral(" (") + QtMasks(Parts[I + 1]) + QChar(u')');
  return Filters;
}

QString StartFolder(const std::string& InitialDir, const std::string& FileName) {
  if (!InitialDir.empty()) return ToQString(InitialDir);
  const std::string Folder = ExtractFilePath(FileName);
  return Folder.empty() ? QDir::currentPath() : ToQString(Folder);
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TOpenDialog::Execute() {
  QFileDialog Dialog(QApplication::activeWindow(), ToQString(Title));
  Dialog.setObjectName(Name.empty() ? (IsSaveDialog() ? "SaveDialog" : "OpenDialog")
                                    : ToQString(Name));
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setOption(QFileDialog::HideNameFilterDetails);
  Dialog.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  Dialog.setFileMode(!IsSaveDialog() && (Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
  Dialog.setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
  const QStringList Filters = NameFilters(Filter);
  if (!Filters.isEmpty()) {
    Dialog.setNameFilters(Filters);
    Dialog.selectNameFilter(Filters.value(FilterIndex - 1, Filters.first()));
  }
  std::string Ext = DefaultExt;
  if (!Ext.empty() && Ext.front() == '.') Ext.erase(0, 1);
  Dialog.setDefaultSuffix(ToQString(Ext));
  Dialog.setDirectory(StartFolder(InitialDir, FileName));
  if (!FileName.empty()) Dialog.selectFile(ToQString(ExtractFileName(FileName)));

  if (ExecModal(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  FileName = FromQString(Dialog.selectedFiles().first());
  // The dialog reports the filter in use as it shows it.
  const qsizetype Used = FilterLabels(Filter).indexOf(Dialog.selectedNameFilter());
  if (Used >= 0) FilterIndex = static_cast<int32_t>(Used) + 1;
  return true;
}
