#pragma once
// The menu tour's write pass: every window the tour opened is opened again
// against a simulated switch of its own, started afresh after a window that
// wrote, which logs each request with its values;
// in its opening state, with no row selected after a click on empty list
// space, and after "Clear Checks", each write button is pressed, every
// dialog answered with its default, and what left for the switch judged.
// Writes menu-writes.tsv in the build folder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TForm;
class TMainForm;

namespace tour {

// A window the first pass opened: its menu path, handler and menu item.
struct WriteTarget {
    std::string path;
    std::string handler;
    std::string item;
};

struct WritePassSummary {
    int presses = 0;  // buttons pressed
    int writes = 0;   // SET PDUs that left
    int refused = 0;  // presses that showed a refusal and sent nothing
    int failed = 0;   // presses that broke a rule of the pass
    std::vector<std::string> failures;
};

// Each dialog the pass opens, once its read ended and before it is answered.
using DialogCheck = std::function<void(TForm* dialog)>;

WritePassSummary RunWritePass(TMainForm* main, const std::vector<WriteTarget>& targets,
                              const std::filesystem::path& buildDir, const DialogCheck& onDialog = nullptr);

// "write pass: N presses, N writes, N refused, N failed"
std::string SummaryLine(const WritePassSummary& summary);

}  // namespace tour
