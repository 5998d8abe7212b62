#pragma once

#include "RecordingCanvas.h"

#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CoreTexts::Sjis;

// One expected text call: position and text (UTF-8 here, compared as CP932).
struct ExpectedText {
    int32_t X, Y;
    const char* Utf8;
};

// One expected shape call: the four coordinates.
struct ExpectedBox {
    int32_t X1, Y1, X2, Y2;
};

inline bool SameBox(const DrawCall& call, const ExpectedBox& box) {
    return call.X1 == box.X1 && call.Y1 == box.Y1 && call.X2 == box.X2 && call.Y2 == box.Y2;
}

// The calls of `kind` with exactly these coordinates.
inline std::vector<DrawCall> Find(const RecordingCanvas& canvas, CallKind kind,
                                  const ExpectedBox& box) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : canvas.CallsOf(kind)) {
        if (SameBox(call, box)) {
            found.push_back(call);
        }
    }
    return found;
}

// Every expected text appears at its position, at least once.
inline void ExpectTexts(const RecordingCanvas& canvas, const std::vector<ExpectedText>& texts) {
    for (const ExpectedText& expected : texts) {
        const std::vector<DrawCall> calls = canvas.TextsEqual(Sjis(expected.Utf8));
        bool found = false;
        for (const DrawCall& call : calls) {
            found = found || (call.X1 == expected.X && call.Y1 == expected.Y);
        }
        EXPECT_TRUE(found) << "\"" << expected.Utf8 << "\" at (" << expected.X << ", " << expected.Y
                           << ")" << (calls.empty() ? " never drawn" : "")
                           << (calls.empty() ? ""
                                             : ", first drawn at (" + std::to_string(calls[0].X1) +
                                                   ", " + std::to_string(calls[0].Y1) + ")");
    }
}

// Every expected shape of `kind` appears.
inline void ExpectShapes(const RecordingCanvas& canvas, CallKind kind,
                         const std::vector<ExpectedBox>& boxes) {
    for (const ExpectedBox& box : boxes) {
        EXPECT_FALSE(Find(canvas, kind, box).empty())
            << "missing (" << box.X1 << ", " << box.Y1 << ", " << box.X2 << ", " << box.Y2 << ")";
    }
}

// The call of the text drawn first with exactly this content (fails when there is none).
inline DrawCall FirstText(const RecordingCanvas& canvas, const char* utf8) {
    const std::vector<DrawCall> calls = canvas.TextsEqual(Sjis(utf8));
    EXPECT_FALSE(calls.empty()) << utf8;
    return calls.empty() ? DrawCall{CallKind::Text, -1, -1, -1, -1, {}, {}, {}} : calls[0];
}
