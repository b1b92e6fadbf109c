#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace corvennel {

// Whether a save waits until its bytes are on the disk before it replaces the old file.
enum class FileFlush { ToDisk, None };

// The steps of a save, in the order they happen.
enum class SaveStep { TemporaryWritten, TemporaryFlushed, Renamed, FolderFlushed };

// Called after each step of a save; lets tests watch the order or stop a save part-way.
using SaveStepObserver = std::function<void(SaveStep step)>;

// Why a save failed, for two readers.
struct SaveError {
    // For a command line: what failed, where, in the system's words:
    // "cannot write /home/ann/levels/Maze5.lvgrd: No space left on device".
    std::string detail;
    // For a message box, in plain words: "The disk is full."
    std::string cause;
};

// Puts `bytes` at `path` so that a reader, a crash or a power cut sees either the
// whole old file or the whole new one. A symbolic link is followed and the file
// it names is replaced; anything but a regular file there is refused. The bytes
// go to a locked temporary file beside the target, flushed to disk, then renamed
// over it; the folder is flushed after the rename. Temporary files that an
// earlier save of the same target left behind when it was killed are removed.
// `observer`, when given, is called after each step.
bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes,
                    SaveError* error = nullptr, FileFlush flush = FileFlush::ToDisk,
                    const SaveStepObserver& observer = {});

} // namespace corvennel
