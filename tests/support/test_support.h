#pragma once
#include <string>

namespace kvxtest {
// The folder the test program was started from (the build's test folder).
const std::string& originalDir();
// The private temporary folder that is the working folder of this run.
const std::string& tempDir();
}
