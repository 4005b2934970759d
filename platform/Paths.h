#pragma once
// The program builds Windows-style paths ("errmsg\common.err",
// "C:\Suite\..\Conf\MBF\"); this turns such a text into a host path.
#include <string>

namespace platform {

// Backslashes become slashes; a leading drive letter ("C:") is dropped.
std::string HostPath(const std::string& windowsPath);

// The folder of the running executable, with its final separator.
std::string ExecutableDir();

}  // namespace platform
