#pragma once
// The pictures of the front panels, the unit icons and the About window,
// drawn in code (nothing is loaded from files). Each call fills `bitmap`,
// which takes the picture's size.
#include <string>

class TBitmap;
class TImageList;
struct PanelLayout;

namespace artwork {

// The unit's front at the panel's client size, ports under the buttons.
void DrawFront(const PanelLayout& layout, TBitmap* bitmap);
// Port button glyphs: an RJ-45 socket (24 x 19) or an SFP slot (26 x 21).
void DrawPortGlyph(int medium, TBitmap* bitmap);
// Unit icon, 24 x 24, with the unit number.
void DrawUnitIcon(int unit, TBitmap* bitmap);
// Unit-number picture, 16 x 16.
void DrawUnitNumber(int unit, TBitmap* bitmap);
// A lit port of the KVX-1024G (green or orange), width x height.
void DrawLinkPicture(bool green, int width, int height, TBitmap* bitmap);
// The KVX-1024P's LED mode button, 23 x 23.
void DrawModeButton(TBitmap* bitmap);
// A small picture of a model for the About window, 32 x 32.
void DrawModelPicture(const std::string& model, TBitmap* bitmap);

// The main window's image lists: twelve unit icons (image n - 1 for unit n)
// and twelve unit-number pictures in the order 12, 1, 2, ..., 11.
void FillUnitIcons(TImageList* list);
void FillUnitNumbers(TImageList* list);

}  // namespace artwork
