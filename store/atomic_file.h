#pragma once
// The one safe way to replace a data file: the new contents go to a temporary
// file beside the old one, are flushed to disk, and only then renamed over it.
// A crash or a full disk leaves either the old file or the new one, never a
// half-written file. Every writer of a data file goes through here.
//
// Only the names are allocated, before any file is touched: a failed
// allocation then leaves no temporary behind and never comes between the
// renames of a pair (a log line that finds no memory is left out).

#include <sys/types.h>

#include <string>
#include <vector>

// A file written to its temporary and waiting to be renamed into place.
struct PendingFile {
  std::string path;       // the file to replace
  std::string temp_path;  // where the new contents wait
  std::string folder;     // synced after the rename
  bool ready = false;     // temporary written, synced and closed
};

// Writes `data` to the temporary of `path` with the given mode (e.g. 0600),
// fsyncs and closes it. On failure logs the file and the step, removes the
// temporary and returns false; the old file is untouched.
bool PrepareFile(PendingFile& file, const std::string& path, const std::string& data, mode_t mode);

// Renames a prepared temporary over its file and fsyncs the folder.
bool CommitFile(PendingFile& file);

// Removes a prepared temporary that will not be committed.
void DiscardFile(PendingFile& file);

// Replaces one file safely. Returns false (and logs) on any failure.
bool WriteFileAtomic(const std::string& path, const std::string& data, mode_t mode);

// Replaces several files together: every temporary is written first, and the
// renames happen (in the given order) only when all of them succeeded.
struct FileContents {
  std::string path;
  std::string data;
};
bool WriteFilesAtomic(const std::vector<FileContents>& files, mode_t mode);

// The temporary name used for `path` (same folder, so the rename is atomic).
std::string TempPathFor(const std::string& path);

// Test hook: called just before each rename with the target path. Tests use it
// to kill a writer between the write and the rename.
extern void (*atomic_file_before_rename)(const std::string& path);
