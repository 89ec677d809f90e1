#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

#include <vector>

// The lines of a laid-out page, from the boxes of its text runs: runs whose boxes overlap
// vertically are one line (a stacked fraction and the text beside it included), read from
// left to right. Both panes' boxes go through the same grouping, so their lines compare.
struct page_line {
    QRectF box;            // the union of the line's text boxes
    std::vector<int> runs; // indexes into the runs given, from left to right
};

// boxes: one per run; skip: runs that hold no text of a line (spaces, blank-line fillers).
std::vector<page_line> group_lines(const QVector<QRectF>& boxes, const std::vector<bool>& skip);
