// TValueTable: the rows of a table of values, worked out only for the rows asked for: row r
// holds x = Start + r * Step (r may be negative, the table has no ends) and one cell per column,
// the value of one item of a curve there, or the message of its error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expression.h"
#include "variables.h"

struct TValueColumn {
    TExpression* Expr = nullptr;  // not owned
    int32_t Item = 1;
    std::string Title;  // "Y1", "Y2[3]", ...
};

class TValueTable {
  public:
    Real Start = 0, Step = 1;
    std::vector<TValueColumn> Columns;

    Real XAt(int64_t row) const { return Start + static_cast<Real>(row) * Step; }
    // The display text of column col in row r (col 0 is x itself), by FormatNumber.
    std::string Cell(int64_t row, int col) const;
    // The value for Store in Data Lists; false where the cell holds an error.
    bool Value(int64_t row, int col, Real& value) const;
    int ColumnCount() const { return static_cast<int>(Columns.size()) + 1; }
};

// One column per item of each tree, titled by the base ("Y1"), with "[k]" for lists; trees with
// no item give none.
void AddColumns(TValueTable& table, TExpression* expr, const std::string& base);
