// The grid's table over the data-list collection: its shape, cell kinds and headers, and
// edits that keep every view (here Qt's model tester) in step.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "data_list.h"
#include "data_list_table_model.h"
#include "expr_settings.h"

namespace {

using Cell = TDataListTableModel::Cell;
using Items = std::vector<Real>;

class TableModelTest : public ::testing::Test {
  protected:
    // The tester listens to the model's signals and ends the program on the first inconsistency,
    // so each edit in these tests is checked by it as well as by the expectations.
    void SetUp() override {
        NewDataList("A")->Items() = {1, 2, 3};
        NewDataList("B")->Items() = {10};
        model = std::make_unique<TDataListTableModel>();
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The order matters: the tester watches the model, and the model shows the lists, so each goes
    // before what it depends on.
    void TearDown() override {
        tester.reset();
        model.reset();
        DeleteAllDataLists();
    }
    QString Header(int section, Qt::Orientation o) const {
        return model->headerData(section, o).toString();
    }
    // The list must exist, as the result of the search is used without a check.
    static Items ItemsOf(const char* name) { return FindDataList(name)->Items(); }

    std::unique_ptr<TDataListTableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TableModelTest, ShapeCellsAndHeaders) {
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->rowCount(), 4) << "the longest list and its new-item slot";
    EXPECT_EQ(model->CellAt(2, 0), Cell::Item);
    EXPECT_EQ(model->CellAt(3, 0), Cell::NewItemSlot);
    EXPECT_EQ(model->CellAt(1, 1), Cell::NewItemSlot);
    EXPECT_EQ(model->CellAt(2, 1), Cell::Beyond);
    EXPECT_EQ(model->flags(model->index(2, 1)), Qt::NoItemFlags);
    EXPECT_TRUE(model->flags(model->index(1, 1)) & Qt::ItemIsSelectable);
    EXPECT_EQ(Header(0, Qt::Horizontal), "A");
    EXPECT_EQ(Header(1, Qt::Horizontal), "B");
    EXPECT_EQ(Header(0, Qt::Vertical), "1");
    EXPECT_EQ(Header(2, Qt::Vertical), "3");
    EXPECT_EQ(Header(3, Qt::Vertical), "") << "the last row's header stays blank";
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "10");
    EXPECT_FALSE(model->data(model->index(1, 1)).isValid());

    // The display follows the Numeric Output preference.
    FindDataList("A")->SetItem(0, 2.5L);
    // Decimals is a global setting, so it is put back for the tests that follow.
    const int saved = Decimals;
    Decimals = 2;
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "2.50");
    Decimals = saved;
}

TEST_F(TableModelTest, EditsReachTheListsAndTheViews) {
    QSignalSpy removedColumns(model.get(), &QAbstractItemModel::columnsRemoved);
    // A goes from 1, 2, 3 to 5, 2, 3 and then 5, 3, while B becomes 10, 11. The longest list now
    // has two items, so there are three rows.
    model->InsertItem(1, 1, 11);  // at the new-item slot: appends
    model->SetItem(0, 0, 5);
    model->DeleteItem(0, 1);
    EXPECT_EQ(ItemsOf("A"), (Items{5, 3}));
    EXPECT_EQ(ItemsOf("B"), (Items{10, 11}));
    EXPECT_EQ(model->rowCount(), 3);

    model->InsertRow(2, 0);  // A ends just before row 2, B too: both get the 0
    EXPECT_EQ(ItemsOf("A"), (Items{5, 3, 0}));
    EXPECT_EQ(ItemsOf("B"), (Items{10, 11, 0}));
    // The higher index goes first; the other way round, index 2 would no longer exist.
    model->DeleteItem(1, 2);
    model->DeleteItem(1, 1);
    model->InsertRow(2, 0);  // B (one item) is too short to reach row 2
    EXPECT_EQ(ItemsOf("B"), (Items{10}));
    model->DeleteRow(0);
    // The insert above made A 5, 3, 0, 0, and deleting row 0 takes the 5. B loses its only item.
    EXPECT_EQ(ItemsOf("A"), (Items{3, 0, 0}));
    EXPECT_EQ(ItemsOf("B"), (Items{}));

    TDataList* c = model->AddList("C");
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->ListAt(2), c);
    model->RenameList(2, "Renamed");
    EXPECT_EQ(Header(2, Qt::Horizontal), "Renamed");

    model->DeleteList(0);
    // Must stop the test on failure, because the next line reads the first recorded signal. Its
    // arguments are parent, first and last, so [1] is the first removed column.
    ASSERT_EQ(removedColumns.count(), 1);
    EXPECT_EQ(removedColumns[0][1].toInt(), 0);
    EXPECT_EQ(model->rowCount(), 1) << "only the new-item row of the empty lists";
    // The remaining lists move left, so index 0 is the next one each time. With no lists left, the
    // new-item row goes too.
    model->DeleteList(0);
    model->DeleteList(0);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->columnCount(), 0);
}

TEST_F(TableModelTest, ReloadAfterChangesElsewhere) {
    // Added directly to the list, so the model learns of the new rows only through Reload.
    for (int i = 0; i < 1000000; ++i) FindDataList("B")->Add(i);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    model->Reload();
    EXPECT_EQ(reset.count(), 1);
    // B holds its old 10 and a million new items, plus the new-item slot. The 10 shifts the values
    // by one, so row 1000000 shows 999999.
    EXPECT_EQ(model->rowCount(), 1000002);
    EXPECT_EQ(model->data(model->index(1000000, 1)).toString(), "999999");
}

}  // namespace
