/*
 * Copies the component's properties into a QFileDialog, runs it, and copies the result back only
 * after an accepted choice. The filter string is split twice, once into Qt filters and once into
 * bare labels; both walks take the pairs in the same order, so a position in one list is valid in
 * the other. The save dialog shares all of this and differs only through IsSaveDialog.
 */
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
QString QtMasks(const QString& pattern) {
  // "*.cpp; *.h" becomes "*.cpp *.h", and "*.*" becomes "*", since in Qt the former would match
  // only names with a dot.
  QStringList masks = pattern.split(u';', Qt::SkipEmptyParts);
  for (QString& mask : masks) {
    mask = mask.trimmed();
    if (mask == QLatin1String("*.*")) mask = QStringLiteral("*");
  }
  return masks.join(QChar(u' '));
}

// The labels of a label|pattern list.
QStringList FilterLabels(const std::string& filter) {
  const QStringList parts = ToQString(filter).split(u'|');
  QStringList labels;
  // Stops at the last full pair: "A|*.a|B" gives only "A", and an empty filter gives no labels.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) labels << parts[i];
  return labels;
}

// Its Qt name filters. The dialog shows the labels only (HideNameFilterDetails), so each
// filter is "label (masks)".
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + QStringLiteral(" (") + QtMasks(parts[i + 1]) + QChar(u')');
  return filters;
}

QString StartFolder(const std::string& initial_dir, const std::string& file_name) {
  if (!initial_dir.empty()) return ToQString(initial_dir);
  const std::string folder = ExtractFilePath(file_name);
  return folder.empty() ? QDir::currentPath() : ToQString(folder);
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* a_owner) : TComponent(a_owner) {}

bool TOpenDialog::Execute() {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(Title));
  dialog.setObjectName(Name.empty() ? (IsSaveDialog() ? "SaveDialog" : "OpenDialog")
                                    : ToQString(Name));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // ofFileMustExist counts only for opening; a save dialog has to accept new names.
  dialog.setFileMode(!IsSaveDialog() && (Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
  // The Qt option is the negative of the flag: without ofOverwritePrompt no question is asked.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
  const QStringList filters = NameFilters(Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex 2 picks filters[1]; 0 or an index past the end falls back to the first filter.
    dialog.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
  }
  std::string ext = DefaultExt;
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  dialog.setDefaultSuffix(ToQString(ext));
  dialog.setDirectory(StartFolder(InitialDir, FileName));
  if (!FileName.empty()) dialog.selectFile(ToQString(ExtractFileName(FileName)));

  // Leaves before any property is written, which keeps them unchanged on cancel.
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = FromQString(dialog.selectedFiles().first());
  // The dialog reports the filter in use as it shows it.
  const qsizetype used = FilterLabels(Filter).indexOf(dialog.selectedNameFilter());
  // Position 0 gives FilterIndex 1; a label that is not found (-1) keeps the old index.
  if (used >= 0) FilterIndex = static_cast<int32_t>(used) + 1;
  return true;
}
