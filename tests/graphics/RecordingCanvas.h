#pragma once

#include "graphics/Canvas.h"

#include <string>
#include <vector>

// The attributes in force when a call was made.
struct CanvasState {
    CanvasColor PenColor = Colors::Black;
    PenStyle PenStyleNow = PenStyle::Solid;
    int32_t PenWidth = 1;
    CanvasColor BrushColor = Colors::White;
    BrushStyle BrushStyleNow = BrushStyle::Solid;
    std::string FontName;
    int32_t FontHeight = 0;
    FontPitch Pitch = FontPitch::Default;
    CanvasColor FontColor = Colors::Black;
};

enum class CallKind { Rectangle, Line, Ellipse, Polyline, Text };

struct DrawCall {
    CallKind Kind;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // Text: X1, Y1 only
    std::string Text;                       // CP932
    std::vector<CanvasPoint> Points;
    CanvasState State;
};

// A canvas that records every drawing call with the attributes in force, for geometry tests.
// Fixed metrics: a CP932 byte is half the em wide (a full-width character one em), and every
// text is one em high; the em is the absolute font height.
class RecordingCanvas : public Canvas {
public:
    void SetPenColor(CanvasColor color) override { state_.PenColor = color; }
    void SetPenStyle(PenStyle style) override { state_.PenStyleNow = style; }
    void SetPenWidth(int32_t pixels) override { state_.PenWidth = pixels; }
    void SetBrushColor(CanvasColor color) override { state_.BrushColor = color; }
    void SetBrushStyle(BrushStyle style) override { state_.BrushStyleNow = style; }
    void SetFontName(const std::string& faceName) override { state_.FontName = faceName; }
    void SetFontHeight(int32_t height) override { state_.FontHeight = height; }
    void SetFontPitch(FontPitch pitch) override { state_.Pitch = pitch; }
    void SetFontColor(CanvasColor color) override { state_.FontColor = color; }

    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polyline(const std::vector<CanvasPoint>& points) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    int32_t TextWidth(const std::string& text) override;
    int32_t TextHeight(const std::string& text) override;

    const std::vector<DrawCall>& Calls() const { return calls_; }
    std::vector<DrawCall> CallsOf(CallKind kind) const;
    // The text calls whose text is `cp932`, in order.
    std::vector<DrawCall> TextsEqual(const std::string& cp932) const;
    const CanvasState& State() const { return state_; }

private:
    CanvasState state_;
    int32_t currentX_ = 0;
    int32_t currentY_ = 0;
    std::vector<DrawCall> calls_;
};
