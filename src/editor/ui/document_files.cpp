#include "editor/ui/document_files.h"

#include <QFile>
#include <QSaveFile>

#include "platform/paths.h"

namespace zelta {

QString NativeFilePath(const std::string& path) { return QString::fromStdString(NativePath(path)); }

std::optional<std::string> ReadDocumentFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = path + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = path + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
  }
  return bytes.toStdString();
}

bool WriteDocumentFile(const QString& path, const std::string& bytes, QString& error) {
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written) error = path + QStringLiteral(": ") + file.errorString();
  return written;
}

}  // namespace zelta
