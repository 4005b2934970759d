#pragma once
// What the 802.1Q VLAN window tests share: the agent's request log, values
// read from the agent on the side, port boxes, and the windows opened
// without a modal loop so that a test drives them step by step.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"

namespace vlantest {

using windowtest::WaitForReads;

inline const std::string kStatic = "1.3.6.1.2.1.17.7.1.4.3.1.";

// The switch's request log: "SET oid oid ...", "GETNEXT ...".
using RequestLog = kvxtest::RequestLog;

// One object of the agent as it stands, read on the side: a bitmap as
// upper-case hexadecimal text, a number in decimal, a text as it is.
inline std::string AgentValue(const std::string& column, const std::string& instance, int syntax = SYN_BITSTR) {
    QvSNMPRequest2Controls reader(nullptr);
    const DescriptorRecord records[] = {
        {column.c_str(), "v", syntax, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    reader.Request.VarList = QvSNMPVarList(records, MVT_SV, 0);
    reader.Request.VarList.instance = instance;
    reader.Mode = 0;
    if (!reader.Get()) return "(failed)";
    return reader.Request.VarList.GetVar(0)->value;
}

inline std::string Octets(const std::string& first, int count) {
    return first + std::string(2 * (count - first.size() / 2), '0');
}

inline TListItem* RowOf(TListView* list, const std::string& caption) {
    for (int i = 0; i < list->Items()->Count(); ++i)
        if (list->Items()->Item(i)->Caption() == caption) return list->Items()->Item(i);
    return nullptr;
}

// Selects the row with this caption, then lets it go as a click on empty
// list space does.
inline void SelectThenLetGo(TListView* list, const std::string& caption) {
    TListItem* row = RowOf(list, caption);
    ASSERT_NE(row, nullptr) << caption;
    row->SetSelected(true);
    list->SetSelected(nullptr);
}

inline void Tick(TStackingPortUitForm* picker, int box) {
    static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(box))->SetChecked(true);
}

inline bool Ticked(TStackingPortUitForm* picker, int box) {
    return static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(box))->Checked();
}

// A press of a write button in a state where the window names no row, or
// names it by an empty key: nothing may reach the agent, and the dialogs
// shown must be `message` alone (none when null).
template <class Form>
struct UnnamedRowPress {
    const char* state;
    std::function<void(Form*)> prepare;
    TButton* Form::*button;
    const char* message;
};

template <class Form>
void ExpectNothingSent(Form* form, const std::vector<UnnamedRowPress<Form>>& presses, RequestLog& log,
                       std::vector<std::string>& dialogs) {
    for (const UnnamedRowPress<Form>& press : presses) {
        SCOPED_TRACE(std::string(press.state) + ", " + (form->*press.button)->Caption());
        press.prepare(form);
        EXPECT_TRUE(WaitForReads(form));
        dialogs.clear();
        log.Mark();
        (form->*press.button)->Click();
        EXPECT_TRUE(WaitForReads(form));
        const std::vector<std::string> kinds = log.KindsSince();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "SET"), 0) << "a SET left, even one naming nothing";
        EXPECT_EQ(dialogs, press.message ? std::vector<std::string>{press.message} : std::vector<std::string>{});
    }
}

// A window built as its menu handler builds it, shown without a modal loop
// so that the test can drive it step by step; its first reads let finish.
template <class Form>
Form* OpenWindow(bool waitRead = true) {
    auto* form = new Form(nullptr);
    form->AfterConstruction();
    form->Show();
    if (waitRead) {
        EXPECT_TRUE(WaitForReads(form));
    }
    return form;
}

inline void CloseWindow(TForm* form) {
    form->Close();
    delete form;
}

// A window test whose switch (one per suite, of the data set given)
// writes every request it gets to the log the test reads.
class LoggedWindowTest : public windowtest::WindowTest {
protected:
    static std::string LogPath() { return kvxtest::tempDir() + "/requests.log"; }
    static void StartWithLog(const std::string& set = "stack2", std::vector<std::string> extra = {}) {
        std::remove(LogPath().c_str());
        extra.insert(extra.end(), {"--log", LogPath()});
        StartSwitch(set, extra);
    }
    static void SetUpTestSuite() { StartWithLog(); }
    void SetUp() override {
        WindowTest::SetUp();
        FillContext();
    }
    RequestLog log{LogPath(), kvxtest::PumpUntil};
};

}  // namespace vlantest
