#pragma once
// What the system window tests share: the stack's simulated switch with its
// request log, one that answers slowly and one that answers nothing, and
// the first status line of a window.
#include <cstdio>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "vcl/Forms.h"
#include "window_test_support.h"

namespace systemtest {

using vlantest::RequestLog;

inline std::string StatusLineOf(TForm* form) {
    const auto texts = windowtest::StatusTexts(form);
    return texts.empty() ? std::string() : texts.front();
}

class SystemSwitch : public vlantest::LoggedWindowTest {};

// A switch that takes 250 ms for each answer: reads and writes overlap clicks.
class SystemSlowSwitch : public SystemSwitch {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "250"}); }
};

// A switch that answers nothing.
class SystemSilentSwitch : public SystemSwitch {
protected:
    static void SetUpTestSuite() { StartSwitch("stack2", {"--silent"}); }
    void SetUp() override {
        DefaultTimeout = 10;  // 100 ms a try, also for the context's read
        SystemSwitch::SetUp();
    }
    void TearDown() override {
        DefaultTimeout = 100;
        SystemSwitch::TearDown();
    }
};

}  // namespace systemtest
