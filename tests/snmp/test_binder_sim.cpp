// The binders against the simulated switch: a table walked into a list view
// and written back, and LEDs after a poll.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "binder_test_support.h"
#include "mib/Oid_model_leds.h"
#include "platform/System.h"
#include "snmp/QvSNMPLedColorMapList.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "switch_test.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace bindertest;

constexpr int kGreen = 0x00FF00, kBlack = 0x000000;

const DescriptorRecord kTable[] = {
    Record("1.3.6.1.4.1.32473.99.7.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Record("1.3.6.1.4.1.32473.99.7.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.7.1.1.3", "Members", SYN_BITLIST, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.7.1.1.4", "Hidden", SYN_INTEGER, ACC_READONLY | ACC_HIDDEN),
    kEnd,
};
const DescriptorRecord kStandaloneLeds[] = {
    Record("1.3.6.1.4.1.32473.11.70.8.2.1.1.6", "Management Front Panel Led Status", SYN_OCTETSTR, ACC_READONLY),
    kEnd,
};
const DescriptorRecord kUnitLeds[] = {
    Record("1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Management Front Panel Led Status", SYN_DISPLAYSTR, ACC_READONLY),
    kEnd,
};

class WithSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim = kvxtest::StartSwitch({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--data",
                                    std::string(KVX_BINDER_TEST_DATA) + "/binders.snmprec"});
    }
    static void TearDownTestSuite() { sim.reset(); }
    void SetUp() override {
        ASSERT_TRUE(sim->ready()) << sim->error();
        kvxtest::AddressSwitch(*sim, 1);
        form = new TForm(nullptr);
        previous = SetDialogAnswerer([this](const TDialogRecord& r) {
            dialogs.push_back(r.Text);
            return mrOk;
        });
    }
    void TearDown() override {
        delete form;
        SetDialogAnswerer(previous);
    }
    template <class T>
    T* Make() { return MakeOn<T>(form); }
    static void WaitWhileBusy(QvSNMPRequest2Controls& binder) { kvxtest::WaitWhileBusy(binder); }
    // Stops and deletes a binder the way a closing window does.
    static void Close(std::unique_ptr<QvSNMPRequest2Controls> binder) {
        binder->Request.Active = false;
        WaitWhileBusy(*binder);
    }

    static std::unique_ptr<kvxtest::SimProcess> sim;
    TForm* form = nullptr;
    TDialogAnswerer previous;
    std::vector<std::string> dialogs;
};

std::unique_ptr<kvxtest::SimProcess> WithSwitch::sim;

// The table's binder with a list view and two bound edits.
struct TableWindow {
    TableWindow(TForm* form, std::uint8_t mode) : binder(std::make_unique<QvSNMPRequest2Edits>(form)) {
        binder->Request.VarList = QvSNMPVarList(kTable, MVT_FMV, 1);
        binder->Mode = mode;
        view = MakeOn<TListView>(form);
        name = MakeOn<TEdit>(form);
        members = MakeOn<TEdit>(form);
        binder->AttachListView(view, true);
        binder->Bind(1, name);
        binder->Bind(2, members);
    }
    std::string Cell(int row, int subItem) const { return view->Items()->Item(row)->SubItems()->Strings(subItem); }

    std::unique_ptr<QvSNMPRequest2Edits> binder;
    TListView* view = nullptr;
    TEdit* name = nullptr;
    TEdit* members = nullptr;
};

TEST_F(WithSwitch, TableWalkedIntoAListViewAndARowWrittenBack) {
    TableWindow window(form, 1);
    auto& binder = window.binder;
    auto* view = window.view;
    ASSERT_TRUE(binder->Get());
    WaitWhileBusy(*binder);
    ASSERT_EQ(view->Items()->Count(), 2);
    ASSERT_EQ(view->Columns()->Count(), 4);
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "Hidden");
    EXPECT_EQ(view->Columns()->Items(0)->Width(), 0);
    EXPECT_EQ(view->Items()->Item(1)->Caption(), "22") << "the hidden column is the caption";
    EXPECT_EQ(window.Cell(1, 0), "2") << "the key from the row instance";
    EXPECT_EQ(window.Cell(1, 1), "two");
    EXPECT_EQ(window.Cell(1, 2), "8[0100]");
    EXPECT_FALSE(window.name->Enabled()) << "a fixed table's editor waits for a selection";

    view->SetSelected(view->Items()->Item(1));
    EXPECT_TRUE(window.name->Enabled());
    EXPECT_EQ(window.name->Text(), "two");
    EXPECT_EQ(window.members->Text(), "8");

    // The selected row written back; a successful set reads the table again.
    window.members->SetText("7-8,16");
    window.name->SetText("second");
    binder->SetStatusTarget(Make<TMemo>());
    ASSERT_TRUE(binder->Set(1, true, "", nullptr));
    WaitWhileBusy(*binder);
    ASSERT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(window.Cell(1, 1), "second");
    EXPECT_EQ(window.Cell(1, 2), "7-8,16[0301]");
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();

    // A list outside the bitmap sends nothing.
    view->SetSelected(view->Items()->Item(1));
    window.members->SetText("17");
    EXPECT_EQ(RaisedCode([&] { binder->Set(1, true, "", nullptr); }), QVERR_BAD_PART_VALUE);
    EXPECT_FALSE(binder->Busy);
    binder->Get();
    WaitWhileBusy(*binder);
    EXPECT_EQ(window.Cell(1, 2), "7-8,16[0301]");
    Close(std::move(binder));
}

// The blocking walk's last get-next finds every column left: no row.
TEST_F(WithSwitch, BlockingWalkEndsWithoutAnEmptyRow) {
    TableWindow window(form, 0);
    ASSERT_TRUE(window.binder->Get());
    EXPECT_EQ(window.view->Items()->Count(), 2);
    EXPECT_EQ(window.binder->RowCount, 2);
    Close(std::move(window.binder));
}

TEST_F(WithSwitch, LedsAfterAPoll) {
    auto* system = Make<TPanel>();
    auto* ports = Make<TPanel>();
    auto binder = std::make_unique<QvSNMPRequest2Leds>(form);
    binder->Request.VarList = QvSNMPVarList(kStandaloneLeds, MVT_SV, 0);
    binder->Request.VarList.instance = "0";
    binder->Request.Timeout = 300;
    binder->SetLedMode(2, 3);
    binder->CreateLedRow(0, "0", &SystemLedColors, system, 1, 10, stRectangle, 6, 6);
    binder->CreateLedRow(0, "3,5,7", &PortLedColors, ports, 1, 7, stRectangle, 6, 6);
    auto* status = Make<TMemo>();
    binder->SetStatusTarget(status);
    binder->StartPolling(300);
    WaitWhileBusy(*binder);

    // Power 03, port 1 "82 03" (lit, blinking), port 2 "01 01" (dark), port 3 "82 03".
    auto shown = [&](int i) { return static_cast<int>(binder->leds[static_cast<std::size_t>(i)]->shape->Brush()->Color()); };
    EXPECT_EQ(shown(0), kGreen);
    // A blinking LED's shape may be in its dark half when looked at: its
    // colour is the one it blinks with.
    EXPECT_EQ(binder->leds[1]->color, kGreen);
    EXPECT_TRUE(binder->leds[1]->blinking);
    EXPECT_EQ(shown(2), kBlack);
    EXPECT_FALSE(binder->leds[2]->blinking);
    // Port 3 ("82 03") blinks as well.
    EXPECT_EQ(binder->leds[3]->color, kGreen);
    EXPECT_TRUE(binder->leds[3]->blinking);
    EXPECT_NE(status->Text().find("Ok!"), std::string::npos) << status->Text();

    binder->StopPolling();
    EXPECT_EQ(shown(1), kBlack);
    Close(std::move(binder));
}

// A poll period far shorter than the agent's answer: each tick while a read
// is outstanding starts none, and the reads still follow one another.
TEST_F(WithSwitch, LedPollStartsNoReadWhileOneIsOutstanding) {
    kvxtest::SimProcess slow({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--delay", "150"});
    ASSERT_TRUE(slow.ready()) << slow.error();
    kvxtest::AddressSwitch(slow, 1);
    auto* ports = Make<TPanel>();
    auto binder = std::make_unique<QvSNMPRequest2Leds>(form);
    binder->Request.VarList = QvSNMPVarList(kStandaloneLeds, MVT_SV, 0);
    binder->Request.VarList.instance = "0";
    binder->SetLedMode(2, 3);
    binder->CreateLedRow(0, "3,5,7", &PortLedColors, ports, 1, 7, stRectangle, 6, 6);
    binder->StartPolling(2);  // 20 ms
    int most = 0, reads = 0, before = binder->Request.PendingReplies;
    kvxtest::PumpUntil([&] {
        const int now = binder->Request.PendingReplies;
        most = std::max(most, now);
        if (before > 0 && now == 0)
            ++reads;
        before = now;
        return reads >= 3;
    });
    EXPECT_GE(reads, 3);
    EXPECT_EQ(most, 1);
    binder->StopPolling();
    Close(std::move(binder));
}

TEST_F(WithSwitch, UnitLedStringEndsAtItsZeroByte) {
    auto* ports = Make<TPanel>();
    auto binder = std::make_unique<QvSNMPRequest2Leds>(form);
    binder->Request.VarList = QvSNMPVarList(kUnitLeds, MVT_SV, 0);
    binder->Request.VarList.instance = "3";
    binder->SetLedMode(2, 3);
    binder->CreateLedRow(0, "0,3,5,7", &ExtraPortLedColorsGrey, ports, 0, 7, stRectangle, 7, 7);
    binder->StartPolling(300);
    WaitWhileBusy(*binder);
    auto shown = [&](int i) { return static_cast<int>(binder->leds[static_cast<std::size_t>(i)]->shape->Brush()->Color()); };
    EXPECT_EQ(shown(1), kGreen) << "port 1 before the zero byte";
    EXPECT_EQ(shown(2), 0xCAC9C1) << "port 2 starts at the zero byte";
    EXPECT_EQ(shown(3), 0xCAC9C1);
    binder->StopPolling();
    Close(std::move(binder));
}

}  // namespace
