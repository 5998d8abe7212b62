/*
 * Records drawing instead of performing it. Each shape or text appends an entry with its own copy
 * of the current attributes, so later setter calls leave earlier entries as they were. The queries
 * copy out matching entries in the order they were drawn.
 */
#include "RecordingCanvas.h"

#include <cstdlib>

void RecordingCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    calls_.push_back({CallKind::Rectangle, x1, y1, x2, y2, {}, {}, state_});
}

// Moving draws nothing and leaves no entry; it sets where the next LineTo starts.
void RecordingCanvas::MoveTo(int32_t x, int32_t y) {
    currentX_ = x;
    currentY_ = y;
}

void RecordingCanvas::LineTo(int32_t x, int32_t y) {
    calls_.push_back({CallKind::Line, currentX_, currentY_, x, y, {}, {}, state_});
    // The end becomes the next start, so consecutive calls form a connected path.
    currentX_ = x;
    currentY_ = y;
}

void RecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    calls_.push_back({CallKind::Ellipse, x1, y1, x2, y2, {}, {}, state_});
}

void RecordingCanvas::Polyline(const std::vector<CanvasPoint>& points) {
    calls_.push_back({CallKind::Polyline, 0, 0, 0, 0, {}, points, state_});
}

void RecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    calls_.push_back({CallKind::Text, x, y, 0, 0, text, {}, state_});
}

int32_t RecordingCanvas::TextWidth(const std::string& text) {
    // Three full-width characters are 6 bytes; at height -20 that gives 6 * 20 / 2 = 60.
    return static_cast<int32_t>(text.size()) * std::abs(state_.FontHeight) / 2;
}

int32_t RecordingCanvas::TextHeight(const std::string&) {
    return std::abs(state_.FontHeight);
}

std::vector<DrawCall> RecordingCanvas::CallsOf(CallKind kind) const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : calls_) {
        if (call.Kind == kind) {
            result.push_back(call);
        }
    }
    return result;
}

std::vector<DrawCall> RecordingCanvas::TextsEqual(const std::string& cp932) const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : calls_) {
        if (call.Kind == CallKind::Text && call.Text == cp932) {
            result.push_back(call);
        }
    }
    return result;
}
