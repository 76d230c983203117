// The Table of Values window: columns per item, errors in cells, Start and Step by typing,
// scrolling without end, and Store in Data Lists.
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include "data_list.h"
#include "gui_helpers.h"
#include "parse_expression.h"
#include "table_of_values_dlg.h"

namespace {

class TableOfValuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        int pos = -1;
        inv = ParseExpression("1/x", {}, true, false, error, pos);
        pair = ParseExpression("(1,2)*x", {}, true, false, error, pos);
        dlg.ColumnsHook = [this] {
            TValueTable t;
            AddColumns(t, inv.get(), "Y1");
            AddColumns(t, pair.get(), "Y2");
            return t.Columns;
        };
        dlg.resize(420, 400);
        ShowActive(&dlg);
        dlg.ShowAndRefresh();
        grid = Child<QTableView>(&dlg, "ValuesGrid");
    }
    void TearDown() override {
        while (DataListCount() > 0) DeleteDataList(DataListAt(0));
    }
    QString Cell(int viewRow, int col) {
        const int top = grid->rowAt(0);
        return grid->model()->index(top + viewRow, col).data().toString();
    }
    void Type(const char* name, const QString& text) {
        TNumberEdit* field = Child<TNumberEdit>(&dlg, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    ExprPtr inv, pair;
    TTableOfValuesDlg dlg;
    QTableView* grid = nullptr;
};

TEST_F(TableOfValuesTest, ColumnsPerItemWithErrorsInCells) {
    ASSERT_EQ(grid->model()->columnCount(), 4);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "x");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Y2[1]");
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "Y2[2]");
    EXPECT_EQ(Cell(0, 0), "0");
    EXPECT_EQ(Cell(0, 1), "Division by zero");
    EXPECT_EQ(Cell(2, 1), "0.5");
    EXPECT_EQ(Cell(2, 3), "4");
}

TEST_F(TableOfValuesTest, StartAndStepAreTypedExpressions) {
    Type("StartEdit", "-1");
    Type("StepEdit", "1/4");
    EXPECT_EQ(Cell(0, 0), "-1");
    EXPECT_EQ(Cell(1, 0), "-0.75");
    EXPECT_EQ(Cell(1, 1), "-1.33333333333333");
    Type("StepEdit", "0");
    EXPECT_EQ(Child<QLabel>(&dlg, "StatusLine")->text(), "The step cannot be zero");
    EXPECT_EQ(Cell(1, 0), "-0.75");  // the last good step stays
    Type("StepEdit", "1/");
    EXPECT_EQ(Child<QLabel>(&dlg, "StatusLine")->text(), "No right operand");
    EXPECT_EQ(Cell(1, 0), "-0.75");
}

TEST_F(TableOfValuesTest, ScrollsWithoutEndBothWays) {
    grid->setFocus();
    for (int k = 0; k < 300; ++k) QTest::keyClick(grid, Qt::Key_PageDown);
    const int64_t far = dlg.ShownRows().first;
    EXPECT_GT(far, 1000);
    EXPECT_EQ(Cell(0, 0), QString::number(far));
    // Far beyond the model's own rows, in both directions.
    dlg.ScrollToRow(-5000000);
    for (int k = 0; k < 3000; ++k) QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_LT(dlg.ShownRows().first, -5000000 - 3000);
    EXPECT_EQ(Cell(0, 0), QString::number(dlg.ShownRows().first));
}

TEST_F(TableOfValuesTest, StoresTheShownRowsInNewLists) {
    Type("StartEdit", "-2");
    const auto [first, last] = dlg.ShownRows();
    const int rows = static_cast<int>(last - first + 1);
    ASSERT_GT(rows, 3);
    Click(Child<QPushButton>(&dlg, "StoreBtn"));
    ASSERT_EQ(DataListCount(), 4);
    EXPECT_EQ(DataListAt(0)->Name(), "TableX");
    EXPECT_EQ(DataListAt(1)->Name(), "TableY1");
    EXPECT_EQ(DataListAt(2)->Name(), "TableY2_1");
    EXPECT_EQ(DataListAt(0)->Count(), rows);
    EXPECT_EQ(DataListAt(0)->GetItem(0), -2);
    EXPECT_EQ(DataListAt(1)->Count(), rows - 1);  // 1/x at 0 has no item
    EXPECT_EQ(DataListAt(3)->GetItem(1), -2);
    // Again: new names, nothing overwritten.
    Click(Child<QPushButton>(&dlg, "StoreBtn"));
    ASSERT_EQ(DataListCount(), 8);
    EXPECT_EQ(DataListAt(4)->Name(), "TableX_2");
}

}  // namespace
