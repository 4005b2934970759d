#pragma once
#include <string>

namespace platform {

// Opens a help file at its contents with the desktop's opener (xdg-open).
// False when the file does not exist or the opener cannot be started.
bool OpenHelpFile(const std::string& path);

}  // namespace platform
