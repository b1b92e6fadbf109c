/*
 * Saves by building the whole new content in a temporary file and renaming it over the target that
 * FollowToSaveTarget found. One flag, ok, carries success through the steps, so the first failure
 * skips the rest and the observer hears just of steps that succeeded. A failure becomes a
 * SaveError in one of two ways: from the TargetFault when no target was found, otherwise from
 * errno.
 */
#include "level/safe_file_write.h"

#include "level/file_error_cause.h"
#include "platform/file_replace.h"
#include "platform/replacement_name.h"
#include "platform/utf8_path.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace corvennel {

namespace {

// The error of a failed system call on `path`, a file in `folder`, read from errno.
SaveError SystemError(const std::string& what, const std::filesystem::path& path,
                      const std::filesystem::path& folder) {
    // Copied first, since the calls that build the message may overwrite errno.
    const int errnum = errno;
    return {what + " " + Utf8Of(path) + ": " + std::strerror(errnum),
            FileErrorCause(errnum, folder)};
}

// The error of a save that found no file it may replace.
SaveError TargetError(const TargetFault& fault) {
    const std::string at = Utf8Of(fault.at);
    switch (fault.kind) {
    case TargetFault::Kind::CannotLook:
        // With an errnum of 0 there is no system error to translate, so the fault's own words
        // serve as the cause.
        return {"cannot look at " + at + ": " + fault.words,
                fault.errnum != 0 ? FileErrorCause(fault.errnum, FolderOf(fault.at))
                                  : fault.words + "."};
    case TargetFault::Kind::NotRegular:
        return {"cannot save over " + at + ": it is " + fault.words + ", not a regular file",
                Utf8Of(fault.at.filename()) + " is " + fault.words + ", not a regular file."};
    case TargetFault::Kind::UnfollowedLink: break;
    }
    return {"cannot follow the link " + at,
            "The link " + at + " leads nowhere a file can be saved."};
}

} // namespace

bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes, SaveError* error,
                    FileFlush flush, const SaveStepObserver& observer) {
    const auto reached = [&observer](SaveStep step) {
        if (observer) {
            observer(step);
        }
    };
    TargetFault fault;
    const auto target = FollowToSaveTarget(path, fault);
    if (!target) {
        if (error) {
            *error = TargetError(fault);
        }
        return false;
    }
    RemoveStaleReplacements(*target);
    ReplacementFile temp;
    if (!temp.Create(*target)) {
        if (error) {
            *error = SystemError("cannot create a file in", FolderOf(*target), FolderOf(*target));
        }
        return false;
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    bool ok = temp.TakeModeOf(*target) && temp.Write(bytes);
    if (ok) {
        reached(SaveStep::TemporaryWritten);
    }
    if (ok && flush == FileFlush::ToDisk) {
        ok = temp.Flush();
        if (ok) {
            reached(SaveStep::TemporaryFlushed);
        }
    }
    // With FileFlush::None both flush steps are skipped, and the observer sees TemporaryWritten,
    // then Renamed.
    ok = ok && temp.RenameTo(*target);
    if (ok) {
        reached(SaveStep::Renamed);
    }
    if (ok && flush == FileFlush::ToDisk) {
        // The rename has already happened, so a failed folder flush returns false with the new
        // file in place.
        ok = FlushFolder(FolderOf(*target));
        if (ok) {
            reached(SaveStep::FolderFlushed);
        }
    }
    if (!ok && error) {
        *error = SystemError("cannot write", path, FolderOf(*target));
    }
    return ok;
}

} // namespace corvennel
