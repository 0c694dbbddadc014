/*
 * Replaces data files by writing a temporary beside each one, syncing it, and renaming it over the
 * target. PrepareFile and WriteTemporary fill a PendingFile and set ready only after the write,
 * fsync and close all succeed. CommitFile renames and then syncs the folder, and DiscardFile
 * removes a ready temporary. WriteFilesAtomic names every file before writing any, writes all the
 * temporaries, and renames only when every one was written.
 */
#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/log.h"
#include "foundation/write_all.h"

void (*atomic_file_before_rename)(const std::string& path) = nullptr;

namespace {

void LogFailure(const std::string& path, const char* step, int err) {
  // The log line itself allocates; a bad_alloc here is swallowed so that a failed save still just
  // returns false.
  try {
    TypeString("Cannot save " + path + ": " + step + " failed (" + std::strerror(err) + ")\n",
               true);
  } catch (const std::bad_alloc&) {
  }
}

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A rename is only durable once the folder entry itself reaches the disk.
bool SyncFolder(const std::string& folder) {
  int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return false;
  bool ok = fsync(dfd) == 0;
  // errno is kept across close so the caller logs the fsync error, not one left by close.
  int err = errno;
  close(dfd);
  errno = err;
  return ok;
}

void NamePendingFile(PendingFile& file, const std::string& path) {
  file.path = path;
  file.temp_path = TempPathFor(path);
  file.folder = FolderOf(path);
  file.ready = false;
}

// The writing half of PrepareFile, on a named file.
bool WriteTemporary(PendingFile& file, const std::string& data, mode_t mode) {
  const std::string& path = file.path;
  // A temporary left by an earlier crash is stale; start it afresh, and never
  // follow a link planted in its place.
  if (unlink(file.temp_path.c_str()) != 0 && errno != ENOENT) {
    LogFailure(path, "remove stale temporary", errno);
    return false;
  }
  // O_EXCL and O_NOFOLLOW make the open fail rather than reuse or follow whatever stands at the
  // temporary path after the unlink.
  int fd = open(file.temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) {
    LogFailure(path, "create temporary", errno);
    return false;
  }
  const char* step = nullptr;
  // fchmod sets the mode exactly, since the mode given to open is reduced by the umask.
  if (fchmod(fd, mode) != 0)
    step = "set mode";
  else if (!WriteAll(fd, data))
    step = "write";
  else if (fsync(fd) != 0)
    step = "fsync";
  int err = errno;
  // A close failure is reported only when no earlier step failed, so the log names the first
  // failing step with its own errno.
  if (close(fd) != 0 && step == nullptr) {
    step = "close";
    err = errno;
  }
  if (step != nullptr) {
    unlink(file.temp_path.c_str());
    LogFailure(path, step, err);
    return false;
  }
  file.ready = true;
  return true;
}

}  // namespace

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

bool PrepareFile(PendingFile& file, const std::string& path, const std::string& data, mode_t mode) {
  NamePendingFile(file, path);
  return WriteTemporary(file, data, mode);
}

bool CommitFile(PendingFile& file) {
  if (!file.ready) return false;
  if (atomic_file_before_rename != nullptr) atomic_file_before_rename(file.path);
  if (rename(file.temp_path.c_str(), file.path.c_str()) != 0) {
    LogFailure(file.path, "rename", errno);
    DiscardFile(file);
    return false;
  }
  // The temporary no longer exists after the rename, so ready is cleared and a later DiscardFile
  // removes nothing.
  file.ready = false;
  if (!SyncFolder(file.folder)) {
    // The new contents are in place; only their durability across a power
    // cut is in doubt, so report it but count the save as done.
    LogFailure(file.path, "fsync folder", errno);
  }
  return true;
}

void DiscardFile(PendingFile& file) {
  if (file.ready) unlink(file.temp_path.c_str());
  file.ready = false;
}

bool WriteFileAtomic(const std::string& path, const std::string& data, mode_t mode) {
  PendingFile file;
  if (!PrepareFile(file, path, data, mode)) return false;
  return CommitFile(file);
}

bool WriteFilesAtomic(const std::vector<FileContents>& files, mode_t mode) {
  std::vector<PendingFile> pending(files.size());
  // Every name is built before any temporary is written, so an allocation failure here leaves no
  // file on disk.
  for (std::size_t i = 0; i < files.size(); ++i) NamePendingFile(pending[i], files[i].path);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!WriteTemporary(pending[i], files[i].data, mode)) {
      for (std::size_t j = 0; j < i; ++j) DiscardFile(pending[j]);
      return false;
    }
  }
  bool ok = true;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // After one rename fails, the later temporaries are removed without being renamed; files
    // already renamed stay replaced.
    if (!ok) {
      DiscardFile(pending[i]);
      continue;
    }
    ok = CommitFile(pending[i]);
  }
  return ok;
}
