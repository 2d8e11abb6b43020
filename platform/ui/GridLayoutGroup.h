// Places children in a grid of equal cells (inventories, level pickers): cells of cellSize, `spacing`
// apart, filled row by row (or column by column) from startCorner. The column count is fixed, the row
// count is fixed, or as many columns fit the width as possible.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace vf {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Apply(const Rect& ownRect) override;
    Vector2 PreferredSize() const override;

private:
    // Columns and rows the constraint allows for `count` children in a rect of this size.
    void CellCounts(int count, Vector2 size, int& columns, int& rows) const;
    // Cells per line along the start axis, and the columns and rows the children fill.
    void UsedCells(int count, Vector2 size, int& perLine, int& usedColumns, int& usedRows) const;
};

} // namespace vf
