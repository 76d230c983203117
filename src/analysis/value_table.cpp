/*
 * Computes each cell when asked and stores no results: x comes from the row number, and the
 * column's item is evaluated there.
 */
#include "value_table.h"

#include "format_number.h"
#include "real_function.h"

std::string TValueTable::Cell(int64_t row, int col) const {
    if (col == 0) return FormatNumber(XAt(row));
    const TValueColumn& c = Columns[static_cast<size_t>(col - 1)];
    const TSample s = EvaluateItemAt(*c.Expr, VariableX(), c.Item, XAt(row));
    return s.Defined ? FormatNumber(s.Y) : ErrorMessage(s.Code);
}

bool TValueTable::Value(int64_t row, int col, Real& value) const {
    if (col == 0) {
        value = XAt(row);
        return true;
    }
    const TValueColumn& c = Columns[static_cast<size_t>(col - 1)];
    const TSample s = EvaluateItemAt(*c.Expr, VariableX(), c.Item, XAt(row));
    // On failure value is overwritten with 0, not left as it was.
    value = s.Y;
    return s.Defined;
}

// Three items under base Y2 give Y2[1] to Y2[3]. The columns keep the pointer, so expr must
// outlive their use.
void AddColumns(TValueTable& table, TExpression* expr, const std::string& base) {
    const int32_t n = expr->Count();
    for (int32_t k = 1; k <= n; ++k)
        table.Columns.push_back(
            TValueColumn{expr, k, n == 1 ? base : base + "[" + std::to_string(k) + "]"});
}
