/*
 * Uses stat, which does not open the path, to sort it into missing, regular file, other or
 * unexaminable, and logs the last two.
 */
#include "store/file_kind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "foundation/log.h"

FileKind ExamineFile(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return FileKind::kMissing;
    TypeString(path + ": cannot be examined: " + std::strerror(errno) + "\n", false);
    return FileKind::kUnexaminable;
  }
  if (S_ISREG(st.st_mode)) return FileKind::kRegular;
  TypeString(path + ": not a regular file\n", false);
  return FileKind::kOther;
}
