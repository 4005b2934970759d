// The designed geometry of every front panel model.
#include <functional>
#include <initializer_list>

#include "mib/Oid_model_leds.h"
#include "panels/PanelLayout.h"

namespace {

// The same codes PortButtonSpec.medium documents and PortInstance puts after the dot.
constexpr int kCopper = 1, kFiber = 2;

// Port buttons in two rows: column c holds ports 2c + 1 (top) and 2c + 2.
std::vector<PortButtonSpec> Grid(std::initializer_list<int> lefts, int topOdd, int topEven, int width, int height,
                                 int medium) {
    // Example: lefts {358, 384} give port 1 at (358, topOdd), port 2 at (358, topEven), port 3 at
    // (384, topOdd) and port 4 at (384, topEven); twelve lefts make ports 1 to 24.
    std::vector<PortButtonSpec> buttons;
    int port = 1;
    for (int left : lefts) {
        buttons.push_back({{left, topOdd, width, height}, port++, medium});
        buttons.push_back({{left, topEven, width, height}, port++, medium});
    }
    return buttons;
}

void Adjust(std::vector<PortButtonSpec>& buttons, std::initializer_list<int> ports,
            const std::function<void(PanelRect&)>& change) {
    // Port p edits buttons[p - 1], which holds port p only because the list starts with a Grid
    // numbered from 1; second sides are appended after it.
    for (int port : ports) change(buttons[port - 1].rect);
}

void AddSecondSides(std::vector<PortButtonSpec>& buttons, int firstPort, int medium,
                    std::initializer_list<PanelRect> rects) {
    int port = firstPort;
    // Appended after the first sides, so on a 24-port grid the fiber button of port 21 is entry
    // 25, named SpeedButton25, with a hint ending in ".2".
    for (const PanelRect& r : rects) buttons.push_back({r, port++, medium});
}

// "3,5,7,...": the first bytes of the pairs of `count` ports from `firstPort`.
std::string PortBytes(int firstPortByte, int firstPort, int count) {
    // Each port takes two bytes, so port p starts at firstPortByte + 2 * (p - 1). Example:
    // PortBytes(3, 13, 3) gives "27,29,31".
    std::string text;
    for (int p = firstPort; p < firstPort + count; ++p) {
        if (!text.empty()) text += ",";
        text += std::to_string(firstPortByte + 2 * (p - 1));
    }
    return text;
}

void AddSystemLeds(PanelLayout& l, std::initializer_list<PanelRect> places, int size, int left,
                   const char* const* names = nullptr) {
    static const char* const kNames[] = {"PowerLedPanel", "ConsoleLedPanel", "RPSPanel", "LinkLedPanel",
                                         "POELedPanel"};
    // Bytes count from 0 by position, so the third place gets byte "2" and the third name; the
    // default names cover five places.
    int byte = 0;
    for (const PanelRect& r : places) {
        const std::string name = (names ? names : kNames)[byte];
        l.hosts.push_back({name, r, clBtnFace});
        l.rows.push_back({name, std::to_string(byte), &SystemLedColors, left, 10, size, size});
        ++byte;
    }
}

void AddCombos(PanelLayout& l, int firstPort, const std::vector<PanelRect>& comboHosts,
               const std::vector<PanelRect>& portHosts) {
    // Marks the split CreateLedRows uses: combo LEDs are created after every row added so far and
    // before any added later, such as the extra ports.
    l.rowsBeforeCombos = int(l.rows.size());
    // Always four combos on consecutive ports, so both rect lists need at least four entries, and
    // l.firstPortByte must already be final. Example: firstPortByte 3 and port 21 give byte 43.
    for (int i = 0; i < 4; ++i) {
        const int port = firstPort + i;
        const std::string combo = "Combo" + std::to_string(i + 1) + "Panel";
        const std::string own = "Port" + std::to_string(port) + "Panel";
        // Both hosts of the pair are created; CreateLedRows later blacks out the one not chosen.
        l.hosts.push_back({combo, comboHosts[i], clHighlightText});
        l.hosts.push_back({own, portHosts[i], clHighlightText});
        l.combos.push_back({port, combo, own, std::to_string(l.firstPortByte + 2 * (port - 1))});
    }
}

void AddExtraPorts(PanelLayout& l, int firstPort, std::initializer_list<PanelRect> places,
                   QvSNMPLedColorMapList* map, int left, int size) {
    int port = firstPort;
    for (const PanelRect& r : places) {
        const std::string name = "Port" + std::to_string(port) + "Panel";
        l.hosts.push_back({name, r, clBtnFace});
        // Example with firstPortByte 3: port 25 gets byte 51 and host Port25Panel.
        l.rows.push_back({name, std::to_string(l.firstPortByte + 2 * (port - 1)), map, left, 10, size, size});
        ++port;
    }
}

void AddPortRow(PanelLayout& l, const char* host, PanelRect r, int firstPort, int count, int left,
                TColor color = clHighlightText, QvSNMPLedColorMapList* map = &PortLedColors, int width = 6,
                int height = 6, int spacing = 7) {
    l.hosts.push_back({host, r, color});
    l.rows.push_back({host, PortBytes(l.firstPortByte, firstPort, count), map, left, spacing, width, height});
}

// Defaults shared by every model; each builder overrides fields afterwards, and firstPortByte must
// be changed before any LED row is added because rows store bytes computed from it.
PanelLayout Base(const char* model, int w, int h) {
    PanelLayout l;
    l.model = model;
    l.clientWidth = w;
    l.clientHeight = h;
    l.rowsBeforeCombos = 0;
    l.comboTestMedium = kFiber;
    l.linkPicksComboPanel = true;
    l.comboLeftOnCombo = 0;
    l.comboLeftOnPort = 1;
    l.comboLedWidth = 6;
    l.comboLedHeight = 6;
    l.firstPortByte = 3;
    l.unitIcon = true;
    l.iconFrame = {765, 47, 26, 26};
    l.iconFrameColor = clWindowText;
    l.comboLabel = {200, 24, 122, 13};
    l.alwaysSwitchLeds = false;
    return l;
}

std::vector<PanelRect> Row(std::initializer_list<int> lefts, int top, int size = 7) {
    std::vector<PanelRect> r;
    for (int left : lefts) r.push_back({left, top, size, size});
    return r;
}

const PanelRect kFiberButtons24[] = {{696, 27, 29, 17}, {696, 53, 29, 17}, {732, 27, 29, 17}, {732, 53, 29, 17}};

// Fiber sides of combo ports 21 to 24 become buttons 25 to 28, after the 24 copper grid buttons.
void AddFiberButtons24(std::vector<PortButtonSpec>& b) {
    AddSecondSides(b, 21, kFiber, {kFiberButtons24[0], kFiberButtons24[1], kFiberButtons24[2], kFiberButtons24[3]});
}

// Twelve columns make 24 copper buttons; LED rows cover ports 1 to 12 and 13 to 20, then combos 21
// to 24 and extra-port LEDs for ports 25 and 26.
PanelLayout Kvx1024() {
    PanelLayout l = Base("KVX-1024", 800, 90);
    l.buttons = Grid({358, 384, 410, 435, 461, 487, 530, 556, 582, 609, 634, 659}, 21, 50, 25, 23, kCopper);
    // Ports 18, 20, 22 and 24 are the bottom buttons of the last four columns.
    Adjust(l.buttons, {18, 20, 22, 24}, [](PanelRect& r) { r.top = 49; r.height = 24; });
    Adjust(l.buttons, {10, 17, 18, 23, 24}, [](PanelRect& r) { r.width = 26; });
    AddFiberButtons24(l.buttons);
    AddSystemLeds(l, {{99, 30, 7, 7}, {99, 41, 7, 7}, {99, 52, 7, 7}}, 6, 1);
    AddPortRow(l, "LedPanel1", {360, 7, 150, 7}, 1, 12, 1);
    AddPortRow(l, "LedPanel2", {533, 7, 100, 7}, 13, 8, 1);
    AddCombos(l, 21, Row({701, 714, 736, 750}, 6), Row({636, 648, 661, 673}, 7));
    AddExtraPorts(l, 25, {{144, 30, 7, 7}, {144, 51, 7, 7}}, &ExtraPortLedColors, 1, 6);
    return l;
}

// KVX-1027 and KVX-2024 differ in their system LEDs and extra-port places.
PanelLayout Kvx1027Like(const char* model, int systemLedSize, int systemLedLeft, std::initializer_list<int> extraTops) {
    // Same button set as KVX-1024 at slightly different positions, but with three extra-port LEDs,
    // ports 25 to 27.
    PanelLayout l = Base(model, 800, 89);
    l.buttons = Grid({358, 383, 409, 435, 460, 486, 530, 556, 581, 606, 631, 656}, 21, 49, 25, 23, kCopper);
    Adjust(l.buttons, {18, 20, 22, 24}, [](PanelRect& r) { r.top = 48; r.height = 24; });
    Adjust(l.buttons, {23, 24}, [](PanelRect& r) { r.width = 26; });
    AddFiberButtons24(l.buttons);
    AddSystemLeds(l, {{99, 30, 7, 7}, {99, 41, 7, 7}, {99, 51, 7, 7}}, systemLedSize, systemLedLeft);
    AddPortRow(l, "LedPanel1", {360, 7, 150, 7}, 1, 12, 1);
    AddPortRow(l, "LedPanel2", {531, 7, 99, 7}, 13, 8, 1);
    AddCombos(l, 21, Row({702, 714, 737, 750}, 7), Row({635, 648, 661, 674}, 7));
    // Reads the first three values by index; both callers pass exactly three.
    auto top = extraTops.begin();
    AddExtraPorts(l, 25, {{145, top[0], 7, 7}, {145, top[1], 7, 7}, {145, top[2], 7, 7}}, &ExtraPortLedColors, 1, 6);
    l.iconFrame = {765, 46, 26, 26};
    return l;
}

PanelLayout Kvx2024G() {
    PanelLayout l = Base("KVX-2024G", 800, 90);
    // Here the 24 grid buttons are fiber and the second sides of combo ports 21 to 24 are copper,
    // the reverse of the other 24-port models.
    l.buttons = Grid({345, 371, 397, 423, 463, 489, 515, 542, 583, 610, 636, 662}, 28, 51, 25, 21, kFiber);
    // Button n is entry n - 1; these are the bottom buttons of columns 2, 4, 6, 8 and 10.
    l.buttons[4 - 1].rect.left = 372;
    l.buttons[8 - 1].rect.left = 422;
    l.buttons[12 - 1].rect.left = 490;
    l.buttons[16 - 1].rect.left = 543;
    l.buttons[20 - 1].rect.left = 609;
    l.buttons[20 - 1].rect.width = 26;
    Adjust(l.buttons, {17, 18}, [](PanelRect& r) { r.height = 22; });
    l.buttons[18 - 1].rect.top = 52;
    AddSecondSides(l.buttons, 21, kCopper, {{705, 23, 23, 23}, {705, 49, 23, 23}, {732, 23, 23, 23}, {733, 48, 23, 23}});
    AddSystemLeds(l, {{99, 30, 7, 7}, {99, 41, 7, 7}, {99, 52, 7, 7}}, 7, 0);
    // Three LED rows split ports 1 to 20 as 8, 8 and 4.
    AddPortRow(l, "LedPanel1", {347, 7, 98, 7}, 1, 8, 1);
    AddPortRow(l, "LedPanel2", {465, 7, 100, 7}, 9, 8, 1);
    AddPortRow(l, "LedPanel3", {587, 7, 46, 7}, 17, 4, 1);
    AddCombos(l, 21, Row({702, 714, 737, 750}, 6), Row({638, 651, 664, 677}, 7));
    // So a combo whose fiber side reports "link-pass" puts its LED on Port<n>Panel.
    l.linkPicksComboPanel = false;  // the port-named hosts are the fiber side here
    AddExtraPorts(l, 25, {{145, 32, 7, 7}, {145, 42, 7, 7}, {145, 52, 7, 7}}, &ExtraPortLedColors, 1, 6);
    return l;
}

// KVX-1048 and KVX-2048: 48 copper ports, combo ports 45 to 48.
struct Layout48 {
    const char* model;
    std::initializer_list<int> columns;
    std::initializer_list<PanelRect> fiberButtons;
    int systemLedSize, systemLedLeft;
    int row1Left, row2Left, row3Left;
    std::initializer_list<int> portHostLefts;
    PanelRect port49, port50;
};

// 24 columns give 48 copper buttons and the fiber sides of 45 to 48 become buttons 49 to 52; LED
// rows cover ports 1 to 16, 17 to 32 and 33 to 44, then combos 45 to 48 and extra ports 49 and 50.
PanelLayout Kvx48(const Layout48& d) {
    PanelLayout l = Base(d.model, 800, 90);
    l.buttons = Grid(d.columns, 21, 49, 25, 23, kCopper);
    AddSecondSides(l.buttons, 45, kFiber, d.fiberButtons);
    AddSystemLeds(l, {{4, 27, 7, 7}, {4, 37, 7, 7}, {4, 47, 7, 7}}, d.systemLedSize, d.systemLedLeft);
    AddPortRow(l, "LedPanel1", {d.row1Left, 7, 201, 7}, 1, 16, 0);
    AddPortRow(l, "LedPanel2", {d.row2Left, 7, 201, 7}, 17, 16, 0);
    AddPortRow(l, "LedPanel3", {d.row3Left, 7, 151, 7}, 33, 12, 0);
    AddCombos(l, 45, Row({702, 714, 737, 750}, 7), Row(d.portHostLefts, 7));
    AddExtraPorts(l, 49, {d.port49, d.port50}, &ExtraPortLedColors, 1, 6);
    l.iconFrameColor = clBlack;
    l.comboLabel = {264, 72, 122, 13};
    return l;
}

PanelLayout Kvx1048() {
    PanelLayout l = Kvx48({"KVX-1048",
                           {43, 68, 94, 120, 147, 172, 198, 223, 262, 289, 314, 339, 364, 390, 416, 441, 480, 505,
                            530, 557, 583, 609, 635, 659},
                           {{696, 26, 29, 17}, {696, 54, 29, 17}, {732, 26, 29, 17}, {732, 55, 29, 17}},
                           6, 1, 46, 264, 481, {635, 648, 661, 674},
                           {3, 56, 7, 7}, {20, 56, 7, 7}});
    // Matching by left widens both buttons of a listed column; the medium test leaves fiber
    // buttons alone.
    for (PortButtonSpec& b : l.buttons)
        for (int left : {120, 223, 262, 364, 390, 441, 505, 530, 583, 609, 659})
            if (b.medium == kCopper && b.rect.left == left) b.rect.width = 26;
    return l;
}

PanelLayout Kvx2048() {
    PanelLayout l = Kvx48({"KVX-2048",
                           {44, 69, 95, 120, 145, 170, 195, 220, 261, 287, 312, 337, 362, 388, 414, 439, 480, 505,
                            530, 557, 583, 609, 635, 659},
                           {{696, 26, 29, 17}, {696, 54, 29, 17}, {731, 25, 29, 17}, {732, 54, 29, 17}},
                           7, 0, 45, 262, 480, {634, 647, 660, 673},
                           {5, 57, 6, 6}, {21, 57, 6, 6}});
    // Port 32 is the bottom of column 16, at left 439; only that button moves.
    l.buttons[32 - 1].rect.left = 440;
    return l;
}

// KVX-2012 and KVX-2012G: one LED host per port, no unit icon.
void AddPortHosts12(PanelLayout& l, std::initializer_list<int> lefts, int top) {
    // Hosts and rows are made only for ports 1 to 8; ports 9 to 12 are combos whose Port<n>Panel
    // hosts come from AddCombos, where a second host of the same name would never be found by
    // LedHost.
    int port = 1;
    for (int left : lefts) {
        const std::string name = "Port" + std::to_string(port) + "Panel";
        if (port <= 8) {
            l.hosts.push_back({name, {left, top, 7, 7}, clHighlightText});
            l.rows.push_back({name, std::to_string(l.firstPortByte + 2 * (port - 1)), &PortLedColors, 0, 7, 6, 6});
        }
        ++port;
    }
}

PanelLayout Kvx2012() {
    PanelLayout l = Base("KVX-2012", 791, 86);
    const PanelRect rects[] = {{371, 24, 23, 22}, {371, 50, 23, 18}, {398, 24, 21, 23}, {395, 48, 24, 21},
                               {421, 25, 23, 23}, {419, 48, 23, 19}, {445, 25, 23, 22}, {445, 46, 24, 22},
                               {471, 25, 23, 22}, {472, 48, 23, 19}, {497, 24, 23, 24}, {497, 47, 24, 22}};
    // Twelve hand-placed copper buttons, then the fiber sides of combo ports 9 to 12 as buttons 13
    // to 16.
    for (int i = 0; i < 12; ++i) l.buttons.push_back({rects[i], i + 1, kCopper});
    AddSecondSides(l.buttons, 9, kFiber, {{618, 51, 23, 21}, {642, 51, 22, 21}, {666, 51, 25, 21}, {693, 51, 24, 21}});
    AddSystemLeds(l, {{98, 32, 7, 7}, {98, 44, 7, 7}, {98, 56, 7, 7}}, 7, 0);
    const std::initializer_list<int> lefts = {373, 386, 397, 411, 422, 436, 447, 460, 472, 486, 499, 511};
    AddPortHosts12(l, lefts, 7);
    AddCombos(l, 9, {{627, 6, 7, 7}, {651, 6, 7, 7}, {673, 6, 7, 7}, {696, 5, 7, 7}}, Row({472, 486, 499, 511}, 7));
    l.comboLeftOnPort = 0;
    l.unitIcon = false;
    l.comboLabel = {128, 24, 122, 13};
    // Makes UsesStackingObject false, so this model always reads the switch LED object with
    // instance "0".
    l.alwaysSwitchLeds = true;
    return l;
}

PanelLayout Kvx2012G() {
    PanelLayout l = Base("KVX-2012G", 800, 90);
    int port = 1;
    // Twelve fiber buttons in one row, numbered 1 to 12; the copper sides of combo ports 9 to 12
    // follow as buttons 13 to 16.
    for (int left : {282, 309, 335, 362, 403, 430, 456, 483, 524, 551, 578, 605})
        l.buttons.push_back({{left, 45, 25, 21}, port++, kFiber});
    AddSecondSides(l.buttons, 9, kCopper, {{689, 21, 23, 26}, {689, 47, 23, 27}, {715, 21, 23, 26}, {715, 47, 24, 27}});
    AddSystemLeds(l, {{66, 33, 7, 7}, {66, 45, 7, 7}, {66, 58, 7, 7}}, 7, 0);
    AddPortHosts12(l, {292, 319, 346, 372, 410, 437, 464, 490, 532, 559, 586, 612}, 6);
    AddCombos(l, 9, {{687, 7, 7, 7}, {701, 7, 7, 7}, {714, 7, 7, 7}, {727, 8, 7, 7}}, Row({532, 559, 586, 612}, 6));
    // A fiber side reporting "link-pass" here puts the LED on Port<n>Panel.
    l.linkPicksComboPanel = false;
    l.comboLeftOnPort = 0;
    l.unitIcon = false;
    l.comboLabel = {128, 24, 122, 13};
    return l;
}

// KVX-1024P: the link set; the PoE set is the same hosts with "_Poe".
PanelLayout Kvx1024P() {
    PanelLayout l = Base("KVX-1024P", 800, 89);
    // Set before any row is added, so port 1 uses byte 5 and combo port 21 uses 45.
    l.firstPortByte = 5;
    l.buttons = Grid({358, 383, 409, 435, 460, 486, 530, 556, 581, 606, 631, 656}, 21, 49, 25, 23, kCopper);
    Adjust(l.buttons, {18, 20, 22, 24}, [](PanelRect& r) { r.top = 48; r.height = 24; });
    Adjust(l.buttons, {23, 24}, [](PanelRect& r) { r.width = 26; });
    AddFiberButtons24(l.buttons);
    // Five places use every default name; the last two get LinkLedPanel with byte 3 and
    // POELedPanel with byte 4.
    AddSystemLeds(l, {{53, 30, 7, 7}, {53, 41, 7, 7}, {53, 51, 7, 7}, {202, 30, 7, 7}, {202, 50, 7, 7}}, 6, 1);
    AddPortRow(l, "LedPanel1", {360, 7, 150, 7}, 1, 12, 1);
    AddPortRow(l, "LedPanel2", {531, 7, 99, 7}, 13, 8, 1);
    AddCombos(l, 21, Row({702, 714, 737, 750}, 7), Row({635, 648, 661, 674}, 7));
    AddExtraPorts(l, 25, {{101, 31, 7, 7}, {101, 51, 7, 7}}, &ExtraPortLedColors, 1, 6);
    l.iconFrame = {765, 46, 26, 26};
    l.comboLabel = {104, 72, 122, 13};
    return l;
}

// KVX-1024G: no port buttons, small LEDs, combo ports tested on copper.
PanelLayout Kvx1024G() {
    // No buttons at all, so PortButtons stays empty and InitPortButtons adds nothing.
    PanelLayout l = Base("KVX-1024G", 800, 90);
    AddSystemLeds(l, {{85, 32, 5, 5}, {85, 44, 5, 5}, {85, 55, 5, 5}}, 5, 0);
    // Thin 6 by 4 LEDs every 10 pixels on hosts coloured clMenu.
    AddPortRow(l, "LedPanel1", {274, 9, 119, 4}, 1, 8, 1, clMenu, &PortLedColors, 6, 4, 10);
    AddPortRow(l, "LedPanel2", {403, 9, 122, 4}, 9, 8, 1, clMenu, &PortLedColors, 6, 4, 10);
    AddPortRow(l, "LedPanel3", {533, 9, 61, 4}, 17, 4, 1, clMenu, &PortLedColors, 6, 4, 10);
    AddCombos(l, 21, {{687, 9, 6, 4}, {700, 9, 6, 4}, {725, 9, 6, 4}, {738, 9, 6, 4}},
              {{599, 9, 6, 4}, {611, 9, 7, 4}, {630, 9, 6, 4}, {642, 9, 6, 4}});
    // So ReadComboMedia reads instances ending in ".1", and a copper link picks the Combo host.
    l.comboTestMedium = kCopper;
    l.linkPicksComboPanel = true;  // the Combo hosts are the copper side
    l.comboLeftOnPort = 0;
    l.comboLedWidth = 6;
    l.comboLedHeight = 4;
    AddExtraPorts(l, 25, {{138, 28, 5, 5}, {138, 58, 5, 5}}, &ExtraPortLedColorsGrey, 0, 5);
    l.unitIcon = false;  // its Image2 sits on the form itself
    l.comboLabel = {72, 0, 122, 13};
    int n = 1;
    for (int left : {272, 303, 334, 365, 402, 433, 464, 495, 532, 563, 594, 625, 691, 720})
        for (bool odd : {true, false}) {
            // 14 columns times two rows give 28 pictures in port order; ports 25 to 28 are 26 wide
            // instead of 27, top pictures 12 high at 29, bottom ones 13 high at 50.
            l.linkPictures.push_back({left, odd ? 29 : 50, n > 24 ? 26 : 27, odd ? 12 : 13});
            ++n;
        }
    return l;
}

}  // namespace

const std::vector<const PanelLayout*>& AllPanelLayouts() {
    // Built once on the first call and kept for the program's life, so the pointers handed out
    // stay valid; there are ten layouts.
    static const PanelLayout layouts[] = {
        Kvx2024G(),
        Kvx1027Like("KVX-2024", 7, 0, {31, 41, 51}),
        Kvx2048(),
        Kvx1024(),
        Kvx1027Like("KVX-1027", 6, 1, {30, 41, 52}),
        Kvx1048(),
        Kvx1024P(),
        Kvx2012G(),
        Kvx2012(),
        Kvx1024G(),
    };
    // Filled after the array, one pointer per layout in array order.
    static const std::vector<const PanelLayout*> all = [] {
        std::vector<const PanelLayout*> v;
        for (const PanelLayout& l : layouts) v.push_back(&l);
        return v;
    }();
    return all;
}

const PanelLayout* FindPanelLayout(const std::string& model) {
    // Exact name match; the first layout with that model wins, and nullptr means none.
    for (const PanelLayout* l : AllPanelLayouts())
        if (l->model == model) return l;
    return nullptr;
}
