/*
 * Converts Windows-style paths to host paths and finds the running executable's folder through
 * /proc/self/exe.
 */
#include "platform/Paths.h"

#include <cctype>
#include <climits>
#include <unistd.h>

namespace platform {

std::string HostPath(const std::string& windowsPath) {
    std::string p = windowsPath;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':')
        p.erase(0, 2);
    return p;
}

std::string ExecutableDir() {
    char buf[PATH_MAX];
    // readlink does not terminate the text, so the length n builds the string; on failure "./" is
    // returned.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string exe(buf, static_cast<size_t>(n));
    auto slash = exe.rfind('/');
    return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

}  // namespace platform
