// Writes the drawings of the panels, icons and About pictures as PNG files.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "panels/Artwork.h"
#include "panels/PanelLayout.h"
#include "vcl/Graphics.h"

// Takes exactly one argument, the output folder; any other count prints the usage line and exits
// with status 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvx_artwork OUTPUT_FOLDER\n");
        return 2;
    }
    // Qt picks its platform when QGuiApplication is built, so the offscreen default must be set
    // first; a value already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const std::string dir = std::string(argv[1]) + "/";
    // Each file is named dir + name + ".png", and its path is printed to standard output, one line
    // per file.
    auto save = [&](const std::string& name, const TBitmap& picture) {
        picture.SaveToFile(dir + name + ".png");
        std::printf("%s%s.png\n", dir.c_str(), name.c_str());
    };
    // One bitmap is reused: every Draw call below redraws it before the next save.
    TBitmap picture;
    for (const PanelLayout* layout : AllPanelLayouts()) {
        artwork::DrawFront(*layout, &picture);
        save("front-" + layout->model, picture);
        artwork::DrawModelPicture(layout->model, &picture);
        save("about-" + layout->model, picture);
    }
    artwork::DrawPortGlyph(1, &picture);
    save("glyph-rj45", picture);
    artwork::DrawPortGlyph(2, &picture);
    save("glyph-sfp", picture);
    // Units 1 to 12 each give an icon and a number picture, 24 files in all.
    for (int unit = 1; unit <= 12; ++unit) {
        artwork::DrawUnitIcon(unit, &picture);
        save("unit-icon-" + std::to_string(unit), picture);
        artwork::DrawUnitNumber(unit, &picture);
        save("unit-number-" + std::to_string(unit), picture);
    }
    artwork::DrawLinkPicture(true, 27, 12, &picture);
    save("link-green", picture);
    artwork::DrawLinkPicture(false, 27, 12, &picture);
    save("link-orange", picture);
    artwork::DrawModeButton(&picture);
    save("mode-button", picture);
    return 0;
}
