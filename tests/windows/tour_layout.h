#pragma once
// The tour's layout guard: walks an open window's controls and finds what
// an operator would see cut off. A control is clipped when its text is wider
// or taller than the room its control gives the text (inside its border and
// indent), when it reaches outside its parent's client area or under the
// window's status bar; a button is clipped when it keeps no margin to the
// window's right or bottom edge; a port picker is clipped when some of its
// shown boxes are not whole on its page. Every
// window the tour opens, and every dialog it opens from one, goes through
// CheckWindow; the findings are written to menu-layout.tsv.
#include <filesystem>
#include <string>
#include <vector>

class TForm;

namespace tourlayout {

struct Finding {
    std::string where;    // the menu path or dialog that showed the window
    std::string window;   // the window's class
    std::string control;  // names from the window down to the control
    std::string what;
    std::string excuse;  // why it is accepted; empty: it counts as clipped
};

struct Result {
    int checked = 0;
    std::vector<Finding> findings;
};

// Checks one window as it is shown now.
Result CheckForm(TForm* form, const std::string& where);

// Checks one window and keeps its findings for the tour's summary.
void CheckWindow(TForm* form, const std::string& where);

// Over every window checked so far.
int ControlsChecked();
int ControlsClipped();
// One row per finding: where, window, control, what, excuse.
void WriteFindings(const std::filesystem::path& file);

}  // namespace tourlayout
