#include "platform/light_pane/page_lines.h"

#include <algorithm>
#include <numeric>

namespace {
// Boxes of adjacent lines may touch, or overlap by a rounding of their edges.
constexpr qreal touching = 0.5;
} // namespace

std::vector<page_line> group_lines(const QVector<QRectF>& boxes, const std::vector<bool>& skip) {
    std::vector<int> order(size_t(boxes.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return boxes[a].top() < boxes[b].top(); });
    std::vector<page_line> lines;
    for (int i : order) {
        if (size_t(i) < skip.size() && skip[size_t(i)]) continue;
        const QRectF& b = boxes[i];
        if (!lines.empty() && b.top() < lines.back().box.bottom() - touching) {
            lines.back().box |= b;
            lines.back().runs.push_back(i);
        } else {
            lines.push_back({b, {i}});
        }
    }
    // Spaces join the line they sit in.
    for (int i = 0; i < boxes.size(); ++i) {
        if (size_t(i) >= skip.size() || !skip[size_t(i)]) continue;
        for (page_line& l : lines)
            if (boxes[i].center().y() > l.box.top() && boxes[i].center().y() < l.box.bottom()) {
                l.runs.push_back(i);
                break;
            }
    }
    for (page_line& l : lines)
        std::stable_sort(l.runs.begin(), l.runs.end(), [&](int a, int b) {
            return boxes[a].left() < boxes[b].left() ||
                   (boxes[a].left() == boxes[b].left() && boxes[a].top() < boxes[b].top());
        });
    return lines;
}
