/*
 * Opens a help file with xdg-open after mapping its Windows-style path; false when it is not a
 * regular file or no process starts.
 */
#include "platform/Help.h"

#include <filesystem>

#include "platform/Paths.h"
#include "platform/Process.h"

namespace platform {

bool OpenHelpFile(const std::string& path) {
    std::string host = HostPath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(host, ec)) return false;
    return StartProgram("xdg-open", {host}) > 0;
}

}  // namespace platform
