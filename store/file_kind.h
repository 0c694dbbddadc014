// What stands under a save file's path, found without opening it: opening a
// FIFO for reading blocks until a writer comes, and the whole server with it.
#pragma once

#include <string>

enum class FileKind { kMissing, kRegular, kOther, kUnexaminable };

// kOther (a FIFO, a folder, a device) and kUnexaminable (the path cannot be
// examined, for example because a file stands where a folder should be) are
// logged with the path; a missing file is not.
FileKind ExamineFile(const std::string& path);
