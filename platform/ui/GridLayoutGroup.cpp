/*
 * Turns a child count and a rect size into a grid, then places each child by its index in it.
 * Apply and PreferredSize both take their counts from UsedCells, so the size reported agrees with
 * the placement made in the same rect. The children are collected afresh on each call, and sizes
 * come from cellSize alone, not from the children.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace vf {
namespace {

// Rounds up, so a partly filled line still counts: 5 children in lines of 2 need 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit into `space`; at least one.
int FittingCells(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // n cells need n * cell + (n - 1) * gap, so one extra gap makes the division exact: 320 units
    // with cells of 100 and a gap of 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // cell that just fits.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

} // namespace

void GridLayoutGroup::CellCounts(int count, Vector2 size, int& columns, int& rows) const {
    int fixed = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = fixed;
        rows = std::max(1, CeilDiv(count, fixed));
        break;
    case Constraint::FixedRowCount:
        rows = fixed;
        columns = std::max(1, CeilDiv(count, fixed));
        break;
    case Constraint::Flexible:
        columns = FittingCells(size.x - padding.horizontal(), cellSize.x, spacing.x);
        rows = FittingCells(size.y - padding.vertical(), cellSize.y, spacing.y);
        break;
    }
}

void GridLayoutGroup::UsedCells(int count, Vector2 size, int& perLine, int& usedColumns, int& usedRows) const {
    int columns = 1, rows = 1;
    CellCounts(count, size, columns, rows);
    bool horizontalFirst = startAxis == StartAxis::Horizontal;
    // Only the count along the start axis is used from here on. In a Flexible grid 3 columns wide,
    // 7 children filled row by row take 3 rows even if the height fits 2.
    perLine = horizontalFirst ? columns : rows;
    // Lines along the start axis hold perLine cells; there are as many lines as the children need.
    usedColumns = horizontalFirst ? std::min(perLine, count) : CeilDiv(count, perLine);
    usedRows = horizontalFirst ? CeilDiv(count, perLine) : std::min(perLine, count);
}

void GridLayoutGroup::Apply(const Rect& ownRect) {
    const auto& children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int perLine = 1, usedColumns = 1, usedRows = 1;
    UsedCells(count, ownRect.Size(), perLine, usedColumns, usedRows);
    // The block covers only the cells in use, so childAlignment moves the filled part and not the
    // grid's full capacity. The early return above ensures at least one cell here, so the gap
    // count is not negative.
    float requiredX = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    float requiredY = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    float startX = StartOffset(0, requiredX, ownRect), startY = StartOffset(1, requiredY, ownRect);
    bool horizontalFirst = startAxis == StartAxis::Horizontal;
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors within the used columns: with 3 of them, child 0 goes to column 2, and a short
        // last row leaves its gap on the left.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    // An empty grid reports the size of one cell, although Apply places nothing in it.
    int count = std::max(1, static_cast<int>(LayoutChildren().size()));
    Rect area;
    if (auto* rt = GetComponent<RectTransform>()) area = rt->rect();
    int perLine = 1, columns = 1, rows = 1;
    UsedCells(count, area.Size(), perLine, columns, rows);
    auto span = [](int cells, float cell, float gap) {
        return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    return {padding.horizontal() + span(columns, cellSize.x, spacing.x),
            padding.vertical() + span(rows, cellSize.y, spacing.y)};
}

} // namespace vf
