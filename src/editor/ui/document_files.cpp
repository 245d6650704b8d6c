/*
 * Reads a whole file into a byte string, or writes one through QSaveFile, turning any failure into
 * a Failure whose text is the path followed by Qt's error description.
 */
#include "editor/ui/document_files.h"

#include <QFile>
#include <QSaveFile>

#include "platform/ui/qt_text.h"

namespace zelta {
namespace {

// "<path>: <the system's description>".
Failure FileFailure(const QString& path, const QFileDevice& file) {
  return {FromQString(path + QStringLiteral(": ") + file.errorString()), FromQString(path)};
}

}  // namespace

Result<std::string> ReadDocumentFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return FileFailure(path, file);
  const QByteArray bytes = file.readAll();
  // An error during readAll is a failure even when some bytes were read.
  if (file.error() != QFileDevice::NoError) return FileFailure(path, file);
  return bytes.toStdString();
}

Result<> WriteDocumentFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  // The chain stops at the first failed step; a short write is a failure too, and QSaveFile
  // discards its temporary file when commit is never reached.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written) return FileFailure(path, file);
  return {};
}

}  // namespace zelta
