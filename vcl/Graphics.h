#pragma once
// Colours, fonts, brushes, pens, bitmaps and pictures. No Qt here; the Qt
// side is in vcl/GraphicsQt.h for the class library's own sources.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "vcl/Classes.h"

// 0x00BBGGRR, or a system colour (clSystemColor | COLOR_xxx index), or clNone.
using TColor = std::uint32_t;

constexpr TColor clSystemColor = 0xFF000000u;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

// A system colour resolved to its 0x00BBGGRR value (a plain colour unchanged).
TColor ColorToRGB(TColor color);
inline TColor RGB(int r, int g, int b) { return TColor((r & 255) | ((g & 255) << 8) | ((b & 255) << 16)); }
inline int GetRValue(TColor c) { return int(c & 255); }
inline int GetGValue(TColor c) { return int((c >> 8) & 255); }
inline int GetBValue(TColor c) { return int((c >> 16) & 255); }

// The screen resolution that font sizes convert at (96 unless the
// environment variable KVX_PIXELS_PER_INCH says otherwise); Screen forwards to it.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int ppi);

// A graphics object tells its owner about changes through OnChange.
class TGraphicsObject : public TPersistent {
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
    // Stores a new value and tells OnChange when it differs.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int SHIFTJIS_CHARSET = 128;
constexpr int GB2312_CHARSET = 134;
constexpr int CHINESEBIG5_CHARSET = 136;

// Size is in points, Height in pixels (negative: character height without
// leading); each follows the other at the screen's PixelsPerInch.
class TFont : public TGraphicsObject {
public:
    TFont();
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Size() const;
    void SetSize(int points);
    int Height() const { return FHeight; }
    void SetHeight(int pixels);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    bool Bold() const { return (FStyle & fsBold) != 0; }
    void SetBold(bool bold);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    // The pixel height of the characters (always positive).
    int PixelHeight() const;
    void Assign(const TPersistent* Source) override;
    bool SameAs(const TFont& other) const;

private:
    std::string FName = "MS Sans Serif";
    int FHeight;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    int FCharset = DEFAULT_CHARSET;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style);
    void Assign(const TPersistent* Source) override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style);
    void Assign(const TPersistent* Source) override;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

class TBitmap;

// Drawing on a bitmap. Each call paints at once; nothing is buffered.
class TCanvas : public TPersistent {
public:
    explicit TCanvas(TBitmap* target);
    TBrush* Brush() { return &FBrush; }
    TPen* Pen() { return &FPen; }
    TFont* Font() { return &FFont; }

    void FillRect(const TRect& r);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    void Draw(int x, int y, const TBitmap* source);
    void StretchDraw(const TRect& r, const TBitmap* source);
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

private:
    TBitmap* FTarget;
    TBrush FBrush;
    TPen FPen;
    TFont FFont;
    TPoint FPenPos;
};

// A picture of any format Qt reads (BMP, PNG, JPEG, GIF ...), kept as an
// image in memory.
class TGraphic : public TPersistent {
public:
    TGraphic();
    ~TGraphic() override;
    int Width() const;
    int Height() const;
    bool Empty() const;
    // Raise EConvertError when the file is missing or not a picture.
    void LoadFromFile(const std::string& fileName);
    void LoadFromMemory(const void* data, std::size_t size);
    // Format from the file name's extension; raises EConvertError on failure.
    void SaveToFile(const std::string& fileName) const;
    void Assign(const TPersistent* Source) override;

    TNotifyEvent OnChange;

    struct Data;
    Data& Image() const { return *FData; }

protected:
    void Changed();

private:
    std::unique_ptr<Data> FData;
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    // A new size keeps the top-left part and fills the rest with white.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    TCanvas* Canvas();
    // Pixels of this colour are drawn transparent when Transparent is set.
    bool Transparent = false;
    TColor TransparentColor = clNone;
    friend class TCanvas;

private:
    std::unique_ptr<TCanvas> FCanvas;
};

using TJPEGImage = TBitmap;

// Holds one graphic; a control showing a picture listens to OnChange.
class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;
    TBitmap* Bitmap() { return &FBitmap; }
    const TBitmap* Bitmap() const { return &FBitmap; }
    TGraphic* Graphic() { return &FBitmap; }
    int Width() const { return FBitmap.Width(); }
    int Height() const { return FBitmap.Height(); }
    void LoadFromFile(const std::string& fileName) { FBitmap.LoadFromFile(fileName); }
    void SaveToFile(const std::string& fileName) const { FBitmap.SaveToFile(fileName); }
    void Assign(const TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    TBitmap FBitmap;
};
