/*
 * Maps failure numbers to their code page 1251 descriptions, and maps a failed system call's errno
 * onto those numbers; the file code throws what ErrorNumberFromErrno returns.
 */
#include "platform/error_numbers.h"

#include <cerrno>
#include <map>

#include "text/cp1251_codec.h"

namespace zelta {

std::string ErrorDescription(int number) {
  // Built once, on the first call, with every text converted from UTF-8 to code page 1251 at that
  // moment.
  static const std::map<int, std::string> descriptions = {
      {kInvalidArgument, Utf8ToCp1251("Недопустимый вызов процедуры или аргумент")},
      {kOverflow, Utf8ToCp1251("Переполнение")},
      {kTypeMismatch, Utf8ToCp1251("Несоответствие типа")},
      {kBadFileName, Utf8ToCp1251("Недопустимое имя или номер файла")},
      {kFileNotFound, Utf8ToCp1251("Файл не найден")},
      {kDeviceIoError, Utf8ToCp1251("Ошибка ввода/вывода на устройстве")},
      {kDiskFull, Utf8ToCp1251("Диск заполнен")},
      {kPermissionDenied, Utf8ToCp1251("Отказано в разрешении")},
      {kPathFileAccessError, Utf8ToCp1251("Ошибка доступа к пути/файлу")},
      {kPathNotFound, Utf8ToCp1251("Путь не найден")},
      {kCannotCreateComponent, Utf8ToCp1251("Компонент не может создать объект")},
  };
  const auto it = descriptions.find(number);
  // A number not in the table, including zero or a negative one, gets the single fallback text
  // rather than an empty string.
  return it != descriptions.end() ? it->second : Utf8ToCp1251("Ошибка, определяемая приложением");
}

int ErrorNumberFromErrno(int error, bool folderMissing) {
  switch (error) {
    case ENOENT: return folderMissing ? kPathNotFound : kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case EIO: return kDeviceIoError;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return kBadFileName;
    // Every errno not named above, EBUSY or ELOOP for example, becomes 75.
    default: return kPathFileAccessError;
  }
}

}  // namespace zelta
