#pragma once

#include "graphics/GraphContext.h"
#include "graphics/UGraphBase.h"

#include <QImage>

#include <functional>
#include <string>

struct ScoreSheet;

// A picture kept in two layers: the ground, which depends only on what `groundKey` names (the
// table, the size), is drawn once and kept; the examinee's marks are drawn over a copy of it.
// The result is pixel for pixel the whole picture drawn on white, because every routine keeps
// its marks clear of the ground parts that it draws after them.
class LayeredPicture {
public:
    // Draws the given parts of the picture on the canvas.
    using PartsPainter = std::function<void(Canvas& canvas, GraphParts parts)>;

    // Brings `picture` up to date and returns true; returns false and leaves the picture alone
    // when neither key nor the picture's size changed since the last call.
    bool Draw(QImage& picture, const std::string& groundKey, const std::string& marksKey,
              const PartsPainter& paint);

private:
    QImage ground_;
    std::string groundKey_;
    std::string marksKey_;
    bool drawn_ = false;
};

// The profile chart of the main window: its grid is kept for the size, the score lines are
// drawn over it. Returns whether the picture changed.
class ProfilePicture {
public:
    bool Draw(QImage& picture, const GraphContext& context);

private:
    LayeredPicture layers_;
};

// The occupational group table of the main window: its grid, groups and criteria are kept for
// the table and the size; the levels, circles and shortfall lines are drawn over them. Returns
// whether the picture changed.
class GroupTablePicture {
public:
    bool Draw(QImage& picture, const GraphContext& context, const ScoreSheet& sheet);

private:
    LayeredPicture layers_;
};
