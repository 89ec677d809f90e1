#include "page_lines.h"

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
    // From left to right; of two runs stacked one above the other (a numerator and its
    // denominator), the upper first. Lines are short: an insertion sort.
    const auto before = [&](int a, int b) {
        const QRectF &p = boxes[a], &q = boxes[b];
        const bool stacked = p.left() < q.right() && q.left() < p.right() &&
                             (p.bottom() <= q.top() + touching || q.bottom() <= p.top() + touching);
        return stacked ? p.top() < q.top() : p.left() < q.left();
    };
    for (page_line& l : lines)
        for (size_t i = 1; i < l.runs.size(); ++i)
            for (size_t j = i; j > 0 && before(l.runs[j], l.runs[j - 1]); --j)
                std::swap(l.runs[j], l.runs[j - 1]);
    return lines;
}
