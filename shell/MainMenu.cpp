/*
 * Describes the main menu as a flat table of rows, each with a nesting level, caption, visibility
 * and an optional component name and TMainForm handler, and BuildMainMenu turns it into a
 * TMenuItem tree under a given root. Two profile tables name items by their caption path from the
 * root and set their visibility; SetImageMenus and SetFixedMenus apply them to a built tree, so
 * they need BuildMainMenu to have run first. Every lookup compares captions exactly, trailing
 * blanks included, which is why paths such as "Layer 2 " keep their blank. FindMenuPath offers the
 * same caption-path lookup to other code.
 */
#include "shell/MainMenu.h"

#include <vector>

#include "shell/MainForm.h"
#include "vcl/Menus.h"

namespace {

constexpr bool Shown = true;
constexpr bool Hidden = false;

// Shorthands for the rows: an item without a known component name or handler.
constexpr MainMenuRow Item(int level, const char* caption, bool visible = Shown)
{
    return {level, caption, visible, nullptr, nullptr};
}
constexpr MainMenuRow Line(int level, bool visible = Shown)
{
    // A caption of "-" makes the VCL menu item a separator line.
    return {level, "-", visible, nullptr, nullptr};
}
constexpr MainMenuRow Command(int level, const char* caption, bool visible, const char* name,
                              TMainFormHandler handler)
{
    return {level, caption, visible, name, handler};
}

}  // namespace

// clang-format off
const MainMenuRow MainMenuRows[] = {
    Item(0, "Configuration"),
        Item(1, "Moudle Basic Configuration", Hidden),
        Item(1, "Device Management"),
            Command(2, "Refresh Panel", Hidden, "RefreshPanel2", &TMainForm::RefreshPanel1Click),
        Item(1, "Equipment Management"),
            Item(2, "Unit Information"),
            Item(2, "Unit Table"),
        Item(1, "Agent Management"),
        Item(1, "System Log"),
        Item(1, "Source IP Interface Settings"),
        Item(1, "Time Management"),
        Item(1, "RCP"),
        Line(1),
        Item(1, "Entity", Hidden),
        Item(1, "IF-MIB"),
        Item(1, "MIB II"),
        Item(1, "EtherLike-MIB"),
        Item(1, "File System"),
        Line(1, Hidden),
        Item(1, "Save Changes", Hidden),
        Command(1, "Refresh Panel", Shown, "RefreshPanel1", &TMainForm::RefreshPanel1Click),
    Item(0, "RMON"),
        Item(1, "Global Settings"),
        Item(1, "Statistics"),
        Item(1, "History"),
        Item(1, "Alarm/Event"),
        Line(1),
        Item(1, "Probe Configuration"),
    Item(0, "Bridge"),
        Item(1, "Spanning Tree Algorithm"),
        Item(1, "802.1D "),
        Item(1, "Spanning Tree"),
        Item(1, "Transparent Bridge"),
    Item(0, "VLAN"),
        Item(1, "802.1p"),
        Item(1, "802.1Q"),
        Item(1, "VLAN Management"),
        Item(1, "Protocol VLAN", Hidden),
        Item(1, "Protocol VLAN"),
        Item(1, "Double VLAN"),
        Item(1, "Static MAC-based VLAN"),
        Item(1, "Q-in-Q"),
        Item(1, "Subnet VLAN"),
        Item(1, "Super VLAN"),
        Item(1, "VLAN Trunk"),
    Item(0, "SNMP v3"),
        Item(1, "SNMP Engine"),
        Item(1, "Snmp Framework MIB", Hidden),
        Item(1, "Message Processing And Dispatching"),
        Item(1, "SNMP Target MIB"),
        Item(1, "User-based Security Model"),
        Item(1, "View-based Access Control Mode"),
        Item(1, "Notifications"),
        Item(1, "Community"),
    Item(0, "Security"),
        Item(1, "Authentication Mode Settings"),
        Line(1),
        Item(1, "802.1X"),
        Item(1, "RADIUS Management"),
        Item(1, "AAC"),
        Item(1, "Compound Authentication"),
        Line(1),
        Item(1, "SSH"),
        Item(1, "SSL"),
        Line(1),
        Item(1, "Cordon Engine"),
        Item(1, "IP-MAC-Port Binding"),
        Line(1),
        Item(1, "Web Authentication"),
        Item(1, "MBA Management"),
        Item(1, "JWAC Management "),
        Line(1),
        Item(1, "BPDU Protection"),
        Item(1, "ARP Spoofing Prevention"),
    Item(0, "Layer 2 "),
        Item(1, "Layer 2 Device Global Settings"),
        Item(1, "Port Management"),
        Item(1, "QoS "),
        Item(1, "RSPAN"),
        Line(1),
        Item(1, "Multicast Filter"),
        Item(1, "IGMP Snooping"),
        Item(1, "MLD Snooping"),
        Line(1),
        Item(1, "Traffic Storm Management"),
        Item(1, "IP Limited Multicast Management"),
        Item(1, "Traffic Segmentation Table "),
        Item(1, "IP Limited Multicast", Hidden),
        Item(1, "IP Multicast VLAN Replication"),
        Line(1),
        Item(1, "ACL"),
        Item(1, "CPU Interface Filtering"),
        Line(1, Hidden),
        Item(1, "802.3ad"),
        Item(1, "PoE"),
        Line(1),
        Item(1, "LLDP"),
        Line(1),
        Item(1, "Loopback Detection "),
        Item(1, "BPDU Tunneling Settings"),
        Item(1, "ERPS"),
        Item(1, "TULD Settings"),
        Item(1, "NLB Multicast FDB Settings"),
    Item(0, "Layer 3"),
        Item(1, "Layer 3 Device Global Settings"),
        Item(1, "MD5 Information "),
        Item(1, "IP Management"),
        Line(1),
        Item(1, "DHCP Management"),
        Item(1, "DHCP Server Filter"),
        Item(1, "DNS Relay"),
        Item(1, "DNS Resolver"),
        Item(1, "DHCPv6 Relay"),
        Line(1),
        Item(1, "Route Redistribution Table"),
        Item(1, "Route Preference"),
        Item(1, "Policy Route"),
        Line(1),
        Item(1, "CIDR"),
        Item(1, "RIPng"),
        Item(1, "RIP2 (RFC1724)"),
        Item(1, "OSPF"),
        Item(1, "OSPF ECMP Management"),
        Item(1, "OSPFv3"),
        Item(1, "VRRP"),
        Item(1, "BGP4"),
        Line(1),
        Item(1, "IPMRoute"),
        Item(1, "DVMRP Interface"),
        Item(1, "DVMRP"),
        Item(1, "PIM"),
        Item(1, "IGMP v3"),
        Item(1, "IPv6 Static Route Management"),
    Item(0, "Single IP"),
        Item(1, "Global Settings"),
        Item(1, "Information"),
        Item(1, "Member Switch"),
        Item(1, "Candidate Switch"),
        Item(1, "Group Information"),
        Item(1, "Neighbor Switch"),
        Item(1, "MS Trap Message", Hidden),
    Item(0, "sFlow"),
        Item(1, "General Information"),
        Item(1, "Receiver"),
        Item(1, "Flow Sampler"),
        Item(1, "Counter Poller"),
    Item(0, "Help"),
        Command(1, "Help", Shown, "Help2", &TMainForm::Help2Click),
        Command(1, "About", Shown, "About1", &TMainForm::About1Click),
        Item(1, "Test", Hidden),
};
// clang-format on
const int MainMenuRowCount = int(sizeof MainMenuRows / sizeof MainMenuRows[0]);

// clang-format off
const MenuProfileRow ImageMenuProfile[] = {
    {{"Layer 3", "MD5 Information "}, Shown},
    {{"Layer 3", "IP Management", "All Interface State"}, Shown},
    {{"Layer 3", "IP Management", "ARP Aging Time"}, Shown},
    {{"Layer 3", "IP Management", "IP Control Table"}, Shown},
    {{"Layer 3", "IP Management", "IP Forwarding Table"}, Shown},
    {{"Layer 3", "IP Management", "IPv6 Control Table"}, Shown},
    {{"Layer 3", "IP Management", "IPv6 Address Control"}, Shown},
    {{"Layer 3", "IP Management", "IP Static Route Table"}, Shown},
    {{"Layer 3", "IP Management", "Loopback IP Control Table"}, Shown},
    {{"Layer 3", "DHCP Management", "Relay Management", "Global Settings"}, Shown},
    {{"Layer 3", "DHCP Management", "Relay Management", "Control Table"}, Shown},
    {{"Layer 3", "CIDR"}, Shown},
    {{"Layer 3", "CIDR", "Route Table"}, Shown},
    {{"Layer 3", "OSPF"}, Shown},
    {{"Layer 3", "VRRP"}, Shown},
    {{"Layer 3", "IPMRoute"}, Shown},
    {{"Layer 3", "DVMRP"}, Shown},
    {{"Layer 3", "PIM"}, Shown},
    {{"Layer 3", "IGMP v3"}, Shown},
    {{"Layer 3", "DVMRP Interface"}, Shown},
    {{"Layer 3", "Policy Route"}, Shown},
    {{"Layer 3", "OSPF ECMP Management"}, Shown},
    {{"Layer 3", "OSPFv3"}, Shown},
    {{"Layer 3", "BGP4"}, Shown},
    {{"VLAN", "Super VLAN"}, Shown},
    {{"Configuration", "RCP", "File System Table"}, Shown},
    {{"Layer 2 ", "IP Limited Multicast Management", "Address Table"}, Shown},
    {{"Layer 2 ", "IP Limited Multicast Management", "Multicast Range Table"}, Shown},
    {{"Layer 2 ", "IGMP Snooping", "Forwarding Table"}, Shown},
    {{"Layer 2 ", "MLD Snooping", "Forwarding Table"}, Shown},
    {{"Layer 2 ", "IGMP Snooping", "Data Driven Learning Group Table"}, Hidden},
    {{"Layer 2 ", "MLD Snooping", "Data Driven Learning Group Table"}, Hidden},
    {{"Configuration", "RCP", "File Table"}, Hidden},
    {{"Layer 2 ", "IP Multicast VLAN Replication"}, Hidden},
    {{"Configuration", "Agent Management", "File Table"}, Hidden},
};
// Counts come from the array sizes, so rows can be added or removed without touching them.
const int ImageMenuProfileCount = int(sizeof ImageMenuProfile / sizeof ImageMenuProfile[0]);

// Applied by SetFixedMenus; rows act in order, so a later row reaching the same item wins.
const MenuProfileRow FixedMenuProfile[] = {
    {{"Layer 2 ", "PoE"}, Hidden},
    {{"Configuration", "Agent Management", "Multiple Image Management"}, Hidden},
    {{"Configuration", "Agent Management", "Multiple Configuration Management"}, Hidden},
    {{"Configuration", "File System"}, Shown},
    {{"Configuration", "Agent Management", "File System Management"}, Shown},
};
// clang-format on
const int FixedMenuProfileCount = int(sizeof FixedMenuProfile / sizeof FixedMenuProfile[0]);

// Every item is owned by the form rather than by root, and rows are added in table order, which is
// the order they appear in each submenu.
void BuildMainMenu(TMainForm* form, TMenuItem* root)
{
    // parents[level] is the item that takes the rows of level + 1.
    std::vector<TMenuItem*> parents{root};
    for (int i = 0; i < MainMenuRowCount; ++i) {
        const MainMenuRow& row = MainMenuRows[i];
        // Trims parents back to the row's own level so that the push below makes this item the
        // parent of level + 1. Trace: Configuration (0) leaves [root, Configuration]; Device
        // Management (1) resizes to two, is added under Configuration and pushed; Refresh Panel
        // (2) keeps it and lands under it. A row may be at most one level deeper than the row
        // before, otherwise resize fills the gap with null parents.
        parents.resize(row.level + 1);
        auto* item = new TMenuItem(form);
        // Unnamed rows get no SetName call.
        if (row.name)
            item->SetName(row.name);
        item->SetCaption(row.caption);
        item->SetVisible(row.visible);
        if (row.handler) {
            const TMainFormHandler handler = row.handler;
            // The form and the member pointer are captured by value, so a click runs that handler
            // on this form with the clicked item as sender.
            item->OnClick = [form, handler](TObject* sender) { (form->*handler)(sender); };
        }
        parents[row.level]->Add(item);
        parents.push_back(item);
    }
}

namespace {

// Captions are compared exactly (blanks kept); the first match wins.
TMenuItem* ChildWithCaption(TMenuItem* item, const char* caption)
{
    for (int i = 0; i < item->Count(); ++i) {
        // With duplicate captions under one parent, such as the two "Protocol VLAN" items under
        // VLAN, only the first, hidden one can be reached.
        if (item->Items(i)->Caption() == caption)
            return item->Items(i);
    }
    return nullptr;
}

TMenuItem* FindProfilePath(TMenuItem* root, const MenuProfileRow& row)
{
    TMenuItem* item = root;
    for (const char* step : row.path) {
        // A null step ends the path early; a path whose first step is null yields root itself.
        if (!step)
            break;
        item = ChildWithCaption(item, step);
        // A missing step gives null, and ApplyProfile then skips the row without notice.
        if (!item)
            return nullptr;
    }
    return item;
}

void ApplyProfile(TMenuItem* root, const MenuProfileRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        // When two rows reach the same item, the later row's visibility is the one that stays.
        if (TMenuItem* item = FindProfilePath(root, rows[i]))
            item->SetVisible(rows[i].visible);
    }
}

}  // namespace

TMenuItem* FindMenuPath(TMenuItem* root, std::initializer_list<const char*> captions)
{
    TMenuItem* item = root;
    for (const char* caption : captions) {
        // Once a caption misses, the remaining captions are passed over and null is returned; an
        // empty list returns root.
        item = item ? ChildWithCaption(item, caption) : nullptr;
    }
    return item;
}

void SetImageMenus(TMenuItem* root)
{
    // Only visibility changes, and items the profile does not name keep what BuildMainMenu gave
    // them.
    ApplyProfile(root, ImageMenuProfile, ImageMenuProfileCount);
}

void SetFixedMenus(TMenuItem* root)
{
    // Can run after SetImageMenus; where both profiles name the same item, the last call decides.
    ApplyProfile(root, FixedMenuProfile, FixedMenuProfileCount);
}
