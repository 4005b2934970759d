#pragma once
// PNG pictures of windows, written to "screenshots/" of the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QPixmap>
#include <QWidget>

#include "vcl/Controls.h"

namespace generictest {

// A picture of the window for a person to look at, in the build folder.
inline void Screenshot(TControl* control, const std::string& name) {
    const std::string folder = std::string(std::getenv("KVX_BUILD_DIR")) + "/screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(control->Widget()->grab().save(QString::fromStdString(folder + "/" + name)));
}

}  // namespace generictest
