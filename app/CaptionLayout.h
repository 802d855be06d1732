#pragma once

// Where the main window puts the device picture and its 45 overlay captions.
// The window lays its captions out from this table and the picture generator
// draws the device's controls under the same rectangles, so the two cannot
// drift apart. Plain C++: the picture tools include it without the window.

#include <array>

namespace nubi {

// What a caption stands on; it decides the caption's text colour and so
// which background the picture must give it.
enum class CaptionKind { Group, Knob, Slider, Pad, WhiteKey, BlackKey };

struct LayoutRect {
    int left;  // main-window client pixels
    int top;
    int width;
    int height;
};

struct CaptionRect {
    CaptionKind kind;
    int number;  // 1-based within its array: group 1..4, ..., key 1..25
    int left;    // main-window client pixels
    int top;
    int width;
    int height;
};

// True for the captions written in lime green, false for the black ones.
constexpr bool IsLime(CaptionKind kind) { return kind != CaptionKind::Pad && kind != CaptionKind::WhiteKey; }

constexpr int OverlayLabelCount = 45;

// The overlay captions in control-list order, Label31 first.
constexpr std::array<CaptionRect, OverlayLabelCount> CaptionRects{{
    {CaptionKind::Group, 1, 168, 139, 46, 36},     {CaptionKind::Group, 2, 226, 139, 46, 36},
    {CaptionKind::Group, 3, 285, 139, 46, 36},     {CaptionKind::Group, 4, 343, 139, 46, 36},
    {CaptionKind::Knob, 1, 168, 40, 46, 36},       {CaptionKind::Knob, 2, 226, 40, 46, 36},
    {CaptionKind::Knob, 3, 285, 40, 46, 36},       {CaptionKind::Knob, 4, 343, 40, 46, 36},
    {CaptionKind::Slider, 1, 168, 96, 46, 36},     {CaptionKind::Slider, 2, 226, 96, 46, 36},
    {CaptionKind::Slider, 3, 285, 96, 46, 36},     {CaptionKind::Slider, 4, 343, 96, 46, 36},
    {CaptionKind::Pad, 1, 404, 43, 65, 46},        {CaptionKind::Pad, 2, 488, 43, 66, 46},
    {CaptionKind::Pad, 3, 573, 43, 66, 46},        {CaptionKind::Pad, 4, 658, 43, 65, 46},
    {CaptionKind::Pad, 5, 404, 104, 65, 46},       {CaptionKind::Pad, 6, 488, 104, 66, 46},
    {CaptionKind::Pad, 7, 573, 104, 66, 46},       {CaptionKind::Pad, 8, 658, 104, 65, 46},
    {CaptionKind::WhiteKey, 1, 71, 279, 39, 49},   {CaptionKind::BlackKey, 2, 88, 202, 42, 48},
    {CaptionKind::WhiteKey, 3, 114, 279, 39, 49},  {CaptionKind::BlackKey, 4, 139, 202, 42, 48},
    {CaptionKind::WhiteKey, 5, 158, 279, 39, 49},  {CaptionKind::WhiteKey, 6, 201, 279, 39, 49},
    {CaptionKind::BlackKey, 7, 217, 202, 42, 48},  {CaptionKind::WhiteKey, 8, 244, 279, 39, 49},
    {CaptionKind::BlackKey, 9, 265, 202, 42, 48},  {CaptionKind::WhiteKey, 10, 288, 279, 39, 49},
    {CaptionKind::BlackKey, 11, 314, 202, 42, 48}, {CaptionKind::WhiteKey, 12, 331, 279, 39, 49},
    {CaptionKind::WhiteKey, 13, 375, 279, 39, 49}, {CaptionKind::BlackKey, 14, 393, 202, 42, 48},
    {CaptionKind::WhiteKey, 15, 418, 279, 39, 49}, {CaptionKind::BlackKey, 16, 443, 202, 42, 48},
    {CaptionKind::WhiteKey, 17, 462, 279, 39, 49}, {CaptionKind::WhiteKey, 18, 505, 279, 39, 49},
    {CaptionKind::BlackKey, 19, 521, 202, 42, 48}, {CaptionKind::WhiteKey, 20, 549, 279, 39, 49},
    {CaptionKind::BlackKey, 21, 570, 202, 42, 48}, {CaptionKind::WhiteKey, 22, 592, 279, 39, 49},
    {CaptionKind::BlackKey, 23, 619, 202, 42, 48}, {CaptionKind::WhiteKey, 24, 635, 279, 39, 49},
    {CaptionKind::WhiteKey, 25, 679, 279, 39, 49},
}};

// Where the window draws the device picture, stretched without keeping the
// aspect ratio, and the picture's own size.
constexpr LayoutRect PictureFrame{38, 26, 713, 306};
constexpr int PictureWidth = 2014;
constexpr int PictureHeight = 1186;

// The main window's client area, below the menu bar.
constexpr int ClientWidth = 792;
constexpr int ClientHeight = 546;

namespace layout_check {

// Control-list order: 4 groups, 4 knobs, 4 sliders, 8 pads, then the 25 keys,
// each array counting up from 1; every caption inside the picture frame.
constexpr bool InListOrder() {
    constexpr std::array<CaptionKind, 5> kinds{CaptionKind::Group, CaptionKind::Knob, CaptionKind::Slider,
                                               CaptionKind::Pad, CaptionKind::WhiteKey};
    constexpr std::array<int, 5> counts{4, 4, 4, 8, 25};
    std::size_t i = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (int n = 1; n <= counts[k]; ++n, ++i) {
            const CaptionRect& caption = CaptionRects[i];
            const bool key = caption.kind == CaptionKind::WhiteKey || caption.kind == CaptionKind::BlackKey;
            if ((kinds[k] == CaptionKind::WhiteKey ? !key : caption.kind != kinds[k]) || caption.number != n)
                return false;
            if (caption.left < PictureFrame.left || caption.top < PictureFrame.top ||
                caption.left + caption.width > PictureFrame.left + PictureFrame.width ||
                caption.top + caption.height > PictureFrame.top + PictureFrame.height)
                return false;
        }
    }
    return i == CaptionRects.size();
}
static_assert(InListOrder());

}  // namespace layout_check

}  // namespace nubi
