// The IP-MAC-port binding windows (IPv4 and IPv6) and the ARP spoofing
// prevention window against the simulated stack: what each write carries,
// what each window refuses, and which entry a selected row names.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_mgmtsecurity.h"
#include "mib/Oid_model.h"
#include "mib/Oid_stacking.h"
#include "shell/AppContext.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/security/ARPSpoofingPreventMgmtForm.h"
#include "windows/security/IPMACBindingForm.h"
#include "windows/security/IPMACBindingIPv6Form.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using vlantest::Tick;
using vlantest::Ticked;
using windowtest::WaitForReads;

// Each prefix ends with a dot, so SetLine and AgentValue can append a column number and then the
// row's instance directly.
const std::string kV4 = "1.3.6.1.4.1.32473.12.23.4.1.1.";
const std::string kV6 = "1.3.6.1.4.1.32473.12.23.4.4.1.";
const std::string kArp = "1.3.6.1.4.1.32473.12.62.3.1.1.";

// A 96-octet port bitmap with the given boxes (0 is port 1 of unit 1) set.
std::string PortBits(const std::vector<int>& boxes) {
    // 96 octets hold 768 boxes, the same count as the windows' PortCheckBoxes. Boxes are expected
    // in 0..767.
    std::vector<unsigned> octets(96, 0);
    // Box k sets bit 7-(k%8) of octet k/8. For example, box 0 gives octet 0 = 0x80 and box 65
    // gives octet 8 = 0x40.
    for (int k : boxes) octets[k / 8] |= 0x80u >> (k % 8);
    std::string text;
    static const char* const digits = "0123456789ABCDEF";
    // Each octet becomes two uppercase hex digits, high nibble first, so the text is always 192
    // characters long. This is the form the agent's bit-string values are compared in.
    for (unsigned o : octets) {
        text += digits[o >> 4];
        text += digits[o & 15];
    }
    return text;
}

// The SET line of a write: each column's OID at the instance, in order.
std::string SetLine(const std::string& table, std::initializer_list<int> columns, const std::string& instance) {
    std::string line;
    for (int column : columns) {
        // The separator goes only between OIDs, so an empty column list gives an empty line.
        if (!line.empty()) line += ' ';
        line += table + std::to_string(column) + "." + instance;
    }
    return line;
}

// A row selected as a click selects it.
void ClickRow(TPortBindingTableForm* form, TListItem* row) {
    // A fatal assertion here returns from this helper only, and the calling test goes on.
    ASSERT_NE(row, nullptr);
    // The click handler fills the editors from the list's selection, so the item is selected
    // before the handler runs. Clearing the selection and calling it resets the editors, as the
    // IPv6 test shows.
    row->SetSelected(true);
    form->ListView1Click(form->ListView1);
}

// One simulated stack serves the whole suite, so tests that change a seeded row write it back
// before they end.
class BindingWindows : public vlantest::LoggedWindowTest {
protected:
    static void SetUpTestSuite() {
        // The security data file seeds two rows in each binding table and the stack's unit list.
        StartWithLog("stack2", {"--data", kvxtest::SimProcess::dataFile("security.snmprec")});
    }
};

// Each descriptor table is counted against its column-count constant. A record added or removed
// without updating the constant fails here.
TEST(IpMacBindingTables, TheWindowsKnowEveryColumnOfTheirTables) {
    EXPECT_EQ(CountDescriptorRecords(IpMacPortBindingTable), IpMacBindingColumnCount);
    EXPECT_EQ(CountDescriptorRecords(IpMacPortBindingIpv6Table), IpMacBindingIpv6ColumnCount);
    EXPECT_EQ(CountDescriptorRecords(ArpSpoofingPreventionTable), ArpSpoofingColumnCount);
}

// ---- IPv4 bindings ----

TEST_F(BindingWindows, Ipv4AddWritesMacPortsAndCreateThenDeleteSendsThePortsWithDestroy) {
    auto* form = OpenWindow<TIPMACBindingForm>();
    // Two seeded rows and nothing selected, so Edit and Delete start off.
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());
    EXPECT_EQ(form->Ports->PortCheckBoxes->Count(), 768);

    log.Mark();
    form->edtIpAddr->SetText("10.0.0.9");
    // The MAC address is stored in uppercase, as the agent value checked below shows.
    form->edtMacAddr->SetText("00aaBBccDD09");  // mixed case passes
    Tick(form->Ports, 0);
    // Units take 64 boxes each, so box 65 is port 2 of unit 2.
    Tick(form->Ports, 65);
    form->btnAdd->Click();
    // The write carries the MAC address (2), then the ports (4), then the status (3), all at the
    // IP address as instance.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kV4, {2, 4, 3}, "10.0.0.9")});
    EXPECT_EQ(AgentValue(kV4 + "2", "10.0.0.9"), "00AABBCCDD09");
    EXPECT_EQ(AgentValue(kV4 + "4", "10.0.0.9"), PortBits({0, 65}));
    EXPECT_EQ(AgentValue(kV4 + "3", "10.0.0.9", SYN_INTEGER), "1");
    // The row count shown rises from 2 to 3 once the row is listed.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_TRUE(form->edtIpAddr->Text().empty()) << "the editor is reset after the write";
    EXPECT_FALSE(Ticked(form->Ports, 0));

    // Selecting the new row locks the IP editor and loads the MAC address and ports from the row.
    ClickRow(form, RowOf(form->ListView1, "10.0.0.9"));
    EXPECT_FALSE(form->edtIpAddr->Enabled()) << "the key of an existing binding is not edited";
    EXPECT_EQ(form->edtMacAddr->Text(), "00AABBCCDD09");
    EXPECT_TRUE(Ticked(form->Ports, 65));
    EXPECT_TRUE(form->btnDelete->Enabled());
    EXPECT_TRUE(form->btnAdd->Enabled());
    log.Mark();
    form->btnDelete->Click();
    // Delete carries the same three columns as Add, with the ports included.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kV4, {2, 4, 3}, "10.0.0.9")});
    EXPECT_EQ(RowOf(form->ListView1, "10.0.0.9"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // After the delete the editors return to the no-selection state: the key is editable again and
    // Delete is off.
    EXPECT_TRUE(form->edtIpAddr->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
}

TEST_F(BindingWindows, Ipv4AddWithoutPortsLeavesThePortsColumnOut) {
    auto* form = OpenWindow<TIPMACBindingForm>();
    log.Mark();
    form->edtIpAddr->SetText("10.0.0.8");
    form->edtMacAddr->SetText("001122334408");
    form->btnAdd->Click();
    // With no box ticked, the ports column (4) is left out of the SET.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kV4, {2, 3}, "10.0.0.8")});
    // The window leaves a column out by changing its access. That access must be read-write again
    // here, or later writes would drop the ports too.
    EXPECT_EQ(form->Request->Request.VarList.GetVar(ibPorts)->access, ACC_READWRITE) << "back for the next write";

    // The row is removed again so the suite's seeded rows stay as they were.
    ClickRow(form, RowOf(form->ListView1, "10.0.0.8"));
    form->btnDelete->Click();
    EXPECT_EQ(RowOf(form->ListView1, "10.0.0.8"), nullptr);
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

// An Edit whose boxes are all cleared writes the emptied list: the switch
// never keeps ports the window no longer shows after an "Ok!".
TEST_F(BindingWindows, EditWithEveryBoxClearedWritesTheEmptiedPortList) {
    // The tables number their columns differently: IPv4 has MAC 2, ports 4, status 3, while IPv6
    // has MAC 2, ports 3, status 6.
    const struct {
        std::function<TPortBindingTableForm*()> open;
        const std::string& table;
        const char* row;
        std::string instance;
        std::vector<int> columns;  // the Edit's SET: MAC, ports, status
        std::vector<int> heldPorts;
    } cases[] = {
        {[] { return OpenWindow<TIPMACBindingForm>(); }, kV4, "10.0.0.1", "10.0.0.1", {2, 4, 3}, {0, 1}},
        {[] { return OpenWindow<TIPMACBindingIPv6Form>(); }, kV6, "20010DB8000000000000000000000002",
         "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.2", {2, 3, 6}, {65}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TPortBindingTableForm* form = c.open();
        ClickRow(form, RowOf(form->ListView1, c.row));
        for (int box : c.heldPorts) EXPECT_TRUE(Ticked(form->Ports, box)) << box;
        // ClearPickers clears every box, leaving a selected row with no ports.
        form->ClearPickers();
        log.Mark();
        form->btnEdit->Click();
        // columns[1] is the ports column in both tables.
        const std::string portsColumn = c.table + std::to_string(c.columns[1]);
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(c.table, {c.columns[0], c.columns[1], c.columns[2]},
                                                                      c.instance)});
        // Unlike Add, Edit writes an all-zero bitmap rather than dropping the column, so the
        // switch loses the ports too.
        EXPECT_EQ(AgentValue(portsColumn, c.instance), PortBits({}));
        ClickRow(form, RowOf(form->ListView1, c.row));
        for (int box : c.heldPorts) EXPECT_FALSE(Ticked(form->Ports, box)) << box;

        // The ports back for the other tests.
        for (int box : c.heldPorts) Tick(form->Ports, box);
        form->btnEdit->Click();
        // Only the first 20 hex digits (octets 0..9, boxes 0..79) are compared. That range covers
        // every held box used here.
        EXPECT_EQ(AgentValue(portsColumn, c.instance).substr(0, 20), PortBits(c.heldPorts).substr(0, 20));
        EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
        CloseWindow(form);
    }
}

// Edit and Delete name the selected entry only: with none selected, even
// with a listed entry's address and MAC address typed, nothing is sent.
TEST_F(BindingWindows, EditAndDeleteWithoutASelectedEntrySendNothing) {
    // All three windows derive from TPortBindingTableForm, so the same editors and buttons are
    // reached through the base.
    const std::function<TPortBindingTableForm*()> windows[] = {
        [] { return OpenWindow<TIPMACBindingForm>(); },
        [] { return OpenWindow<TIPMACBindingIPv6Form>(); },
        [] { return OpenWindow<TARPSpoofingPreventMgmtForm>(); },
    };
    for (const auto& open : windows) {
        TPortBindingTableForm* form = open();
        SCOPED_TRACE(form->Name());
        for (TButton* button : {form->btnEdit, form->btnDelete}) {
            // Item(0) is a seeded row. Typing its key into the editors does not select it.
            TListItem* row = form->ListView1->Items()->Item(0);
            form->edtIpAddr->SetText(row->Caption());
            form->edtMacAddr->SetText(row->SubItems()->Strings(0));
            Tick(form->Ports, 0);
            EXPECT_FALSE(button->Enabled()) << button->Caption();
            log.Mark();
            // The press is made anyway, so a handler reached without a selection is also checked
            // to send nothing.
            button->Click();
            // gtest evaluates the streamed message only on failure, so front() runs only when the
            // list is not empty.
            EXPECT_TRUE(log.Since("SET").empty()) << button->Caption() << ": " << log.Since("SET").front();
            // Still the two seeded rows: no row was removed or added.
            EXPECT_EQ(form->ListView1->Items()->Count(), 2);
        }
        CloseWindow(form);
    }
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
}

TEST_F(BindingWindows, Ipv4RefusesBadAddressesAndMacTextsBeforeSending) {
    auto* form = OpenWindow<TIPMACBindingForm>();
    const struct {
        const char* address;
        const char* mac;
        const char* message;
        const char* focus;
    } cases[] = {
        {"10.0.0.7", "00112233445", "Invalid MAC address", "edtMacAddr"},
        {"10.0.0.7", "00-11-22-33-44-55", "Invalid MAC address", "edtMacAddr"},
        {"10.0.0.7", "00:11:22:33:44:55", "Invalid MAC address", "edtMacAddr"},
        {"10.0.0.7", "", "Invalid MAC address", "edtMacAddr"},
        {"10.0.0", "001122334455", "Please input a valid ip", "edtIpAddr"},
        {"10.0.0.256", "001122334455", "Please input a valid ip", "edtIpAddr"},
        {"", "001122334455", "Please input a valid ip", "edtIpAddr"},
    };
    log.Mark();
    for (const auto& c : cases) {
        // Cleared per case, so each case expects exactly one message.
        dialogs.clear();
        form->edtIpAddr->SetText(c.address);
        form->edtMacAddr->SetText(c.mac);
        form->btnAdd->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.address << " " << c.mac;
        // The editor named in the case is looked up by component name. Focus goes back to the
        // editor that holds the fault.
        EXPECT_TRUE(static_cast<TEdit*>(form->FindComponent(c.focus))->Focused()) << c.address << " " << c.mac;
    }
    // Across all refused cases, no SET went out.
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- IPv6 bindings ----

TEST_F(BindingWindows, Ipv6AddNamesTheRowBySixteenSubIdentifiersAndRefusesShortAddresses) {
    auto* form = OpenWindow<TIPMACBindingIPv6Form>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    ClickRow(form, RowOf(form->ListView1, "20010DB8000000000000000000000002"));
    EXPECT_EQ(form->edtMacAddr->Text(), "00AABBCC0002");
    EXPECT_TRUE(Ticked(form->Ports, 65));
    // A click with no selection unlocks the address editor and clears the ticked boxes.
    form->ListView1->SetSelected(nullptr);
    form->ListView1Click(form->ListView1);
    EXPECT_TRUE(form->edtIpAddr->Enabled());
    EXPECT_FALSE(Ticked(form->Ports, 65));

    // The address is the row's instance: anything but 32 digits would name
    // another row or none.
    log.Mark();
    // These texts are refused: one too short, one 31 digits long, and one with a non-hex letter.
    for (const char* address : {"FE80", "20010DB800000000000000000000009", "20010DB80000000000000000000000G9"}) {
        dialogs.clear();
        form->edtIpAddr->SetText(address);
        form->edtMacAddr->SetText("00AABBCC0009");
        form->btnAdd->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{"Please input a valid IPv6 address"}) << address;
        EXPECT_TRUE(form->edtIpAddr->Focused()) << address;
    }
    EXPECT_TRUE(log.Since("SET").empty());

    // The 16 octets of 20010DB8…09 in decimal.
    const std::string instance = "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.9";
    dialogs.clear();
    // Lowercase hex is accepted. The MAC address typed in the loop is still in its editor.
    form->edtIpAddr->SetText("20010db8000000000000000000000009");
    form->btnAdd->Click();
    // No box is ticked, so only the MAC address (2) and the status (6) go out, with no ports (3).
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kV6, {2, 6}, instance)});
    EXPECT_EQ(AgentValue(kV6 + "2", instance), "00AABBCC0009");
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    ClickRow(form, RowOf(form->ListView1, "20010DB8000000000000000000000009"));
    log.Mark();
    form->btnDelete->Click();
    // Delete carries all three columns, ports included.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kV6, {2, 3, 6}, instance)});
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

// ---- ARP spoofing prevention ----

TEST_F(BindingWindows, ArpAddSendsThePortsOnlyForABoxWithinAPresentUnitsPorts) {
    auto* form = OpenWindow<TARPSpoofingPreventMgmtForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // Edit is captioned "Set" in this window.
    EXPECT_EQ(form->btnEdit->Caption(), "Set");
    // Unit 1 is a KVX-2024G (25 ports), unit 2 a KVX-1024 (24), unit 3 absent.
    const struct {
        int box;
        const char* gateway;
        // portsSent is true only when the ticked box lies within the ports of a unit present in
        // the stack.
        bool portsSent;
    } cases[] = {
        {-1, "10.2.2.1", false},
        {128, "10.2.2.2", false},  // unit 3, not in the stack
        {30, "10.2.2.3", false},   // unit 1 beyond its 25 ports
        {87, "10.2.2.4", true},    // unit 2 port 24
        {0, "10.2.2.5", true},
    };
    for (const auto& c : cases) {
        log.Mark();
        form->edtIpAddr->SetText(c.gateway);
        form->edtMacAddr->SetText("0000000000A1");
        // Case -1 ticks nothing.
        if (c.box >= 0) Tick(form->Ports, c.box);
        form->btnAdd->Click();
        // 0000000000A1 gives the six MAC sub-identifiers 0.0.0.0.0.161.
        const std::string instance = std::string(c.gateway) + ".0.0.0.0.0.161";
        EXPECT_EQ(log.Since("SET"),
                  std::vector<std::string>{c.portsSent ? SetLine(kArp, {3, 4}, instance) : SetLine(kArp, {4}, instance)})
            << c.gateway;
        // The ports column must be writable again after an Add that left it out.
        EXPECT_EQ(form->Request->Request.VarList.GetVar(asPorts)->access, ACC_READWRITE);

        ClickRow(form, RowOf(form->ListView1, c.gateway));
        log.Mark();
        form->btnDelete->Click();
        // Delete always carries the ports and the status, whatever the Add sent.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kArp, {3, 4}, instance)}) << c.gateway;
        EXPECT_EQ(RowOf(form->ListView1, c.gateway), nullptr);
    }
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

// A third unit that the stack table lists but marks absent.
void AddAbsentUnit(TListView* units) {
    // The row's sub-items are filled with empty strings up to the record count, so SetStrings at
    // the module-name and exist-state indexes lands on entries that exist.
    TListItem* row = units->Items()->Add();
    row->SetCaption("3");
    for (int k = 0; k < UnitListSubItem(MainWindowUnitRecordCount); ++k) row->SubItems()->Add("");
    row->SubItems()->SetStrings(UnitListSubItem(muModuleName), "KVX-1024");
    row->SubItems()->SetStrings(UnitListSubItem(muExistState), "no-exist");
    // UnitCount follows the list, so any code that reads it sees the third unit.
    UnitCount = units->Items()->Count();
}

TEST_F(BindingWindows, ArpAddDoesNotCountBoxesOfAUnitMarkedAbsent) {
    AddAbsentUnit(host->UnitListView);
    auto* form = OpenWindow<TARPSpoofingPreventMgmtForm>();
    log.Mark();
    form->edtIpAddr->SetText("10.2.2.9");
    form->edtMacAddr->SetText("0000000000A1");
    // 128 = 2 × 64 is port 1 of the third unit.
    Tick(form->Ports, 128);  // unit 3, port 1
    form->btnAdd->Click();
    const std::string instance = "10.2.2.9.0.0.0.0.0.161";
    // The unit is listed but marked "no-exist", so its box does not count and the ports column is
    // dropped.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kArp, {4}, instance)});
    ClickRow(form, RowOf(form->ListView1, "10.2.2.9"));
    form->btnDelete->Click();
    EXPECT_EQ(RowOf(form->ListView1, "10.2.2.9"), nullptr);
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

TEST_F(BindingWindows, ArpSetWithEveryBoxClearedSendsAnAllClearPortsValue) {
    auto* form = OpenWindow<TARPSpoofingPreventMgmtForm>();
    const std::string instance = "10.1.1.254.10.11.12.13.14.15";
    ClickRow(form, RowOf(form->ListView1, "10.1.1.254"));
    EXPECT_TRUE(Ticked(form->Ports, 64));
    form->ClearPickers();
    log.Mark();
    form->btnEdit->Click();
    // Set with nothing ticked still carries the ports column, as an all-zero bitmap.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kArp, {3, 4}, instance)});
    EXPECT_EQ(AgentValue(kArp + "3", instance), PortBits({}));
    // The status written is the row's existing value 1, not a change of state.
    EXPECT_EQ(AgentValue(kArp + "4", instance, SYN_INTEGER), "1") << "the row's own status";

    ClickRow(form, RowOf(form->ListView1, "10.1.1.254"));
    // Box 64 is restored for the other tests.
    Tick(form->Ports, 64);
    form->btnEdit->Click();
    EXPECT_EQ(AgentValue(kArp + "3", instance), PortBits({64}));
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

TEST_F(BindingWindows, ArpAddressFaultsGetTheirTwoMessages) {
    auto* form = OpenWindow<TARPSpoofingPreventMgmtForm>();
    // The two messages differ only in their spacing. The cases below pin which text each address
    // gets.
    const char* const dot = "Please input a valid   IP";
    const char* const other = "Please input a valid IP";
    const struct {
        const char* address;
        const char* message;
    } cases[] = {
        {"10.1.1.", dot}, {"10..1.1", dot}, {"10.a.1.1", dot}, {"10.1.1.1.", dot},
        {"", other},      {"1a.1.1.1", other}, {"10.1.1.256", other}, {"10.1.1", other},
    };
    log.Mark();
    for (const auto& c : cases) {
        dialogs.clear();
        form->edtIpAddr->SetText(c.address);
        form->edtMacAddr->SetText("0000000000A1");
        form->btnAdd->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << "\"" << c.address << "\"";
        EXPECT_TRUE(form->edtIpAddr->Focused()) << c.address;
    }
    dialogs.clear();
    form->edtIpAddr->SetText("10.1.1.1");
    // 11 digits: the address passes, and the MAC address is refused.
    form->edtMacAddr->SetText("0000000000A");
    form->btnAdd->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Invalid MAC address"});
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(BindingWindows, ArpSelectedRowLocksGatewayAndMacSoDeleteRemovesExactlyThatEntry) {
    auto* form = OpenWindow<TARPSpoofingPreventMgmtForm>();
    const std::string instance = "10.90.90.254.0.1.2.3.4.5";
    ClickRow(form, RowOf(form->ListView1, "10.90.90.254"));
    // A selected row locks both key editors and Add, so Delete can only name that exact entry. Set
    // stays available.
    EXPECT_FALSE(form->edtIpAddr->Enabled());
    EXPECT_FALSE(form->edtMacAddr->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_EQ(form->edtMacAddr->Text(), "000102030405");
    windowtest::Screenshot(form, "security-arp-spoofing.png");

    log.Mark();
    form->btnDelete->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kArp, {3, 4}, instance)});
    EXPECT_EQ(RowOf(form->ListView1, "10.90.90.254"), nullptr);
    // The other seeded row is untouched, and the count drops to 1.
    EXPECT_NE(RowOf(form->ListView1, "10.1.1.254"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "1");
    EXPECT_TRUE(form->edtMacAddr->Enabled());
    EXPECT_TRUE(form->btnAdd->Enabled());

    // The entry back for the other tests of the suite.
    form->edtIpAddr->SetText("10.90.90.254");
    form->edtMacAddr->SetText("000102030405");
    // The entry is re-added with boxes 0..3, and the whole bitmap is compared.
    for (int box : {0, 1, 2, 3}) Tick(form->Ports, box);
    form->btnAdd->Click();
    EXPECT_EQ(AgentValue(kArp + "3", instance), PortBits({0, 1, 2, 3}));
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

TEST_F(BindingWindows, ScreenshotsOfTheBindingTables) {
    auto* v4 = OpenWindow<TIPMACBindingForm>();
    ClickRow(v4, RowOf(v4->ListView1, "10.0.0.1"));
    windowtest::Screenshot(v4, "security-binding-table.png");
    CloseWindow(v4);
    auto* v6 = OpenWindow<TIPMACBindingIPv6Form>();
    ClickRow(v6, RowOf(v6->ListView1, "20010DB8000000000000000000000001"));
    // The second IPv6 row's seeded ports include box 2.
    EXPECT_TRUE(Ticked(v6->Ports, 2));
    windowtest::Screenshot(v6, "security-binding-ipv6.png");
    CloseWindow(v6);
}

}  // namespace
