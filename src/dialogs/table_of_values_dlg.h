// TTableOfValuesDlg: the modeless "Table of Values" window: x from Start in steps of Step and a
// column per item of each visible Cartesian graph. The table has no ends; only the rows in sight
// are worked out. Store in Data Lists copies those rows into new data lists.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "help_context.h"
#include "help_hook.h"
#include "value_table.h"

class QLabel;
class QPushButton;
class QTableView;
class TNumberEdit;
class TValueTableModel;

class TTableOfValuesDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcTableOfValues;

    explicit TTableOfValuesDlg(QWidget* parent = nullptr);
    ~TTableOfValuesDlg() override;

    // The columns of the graphs shown, asked by Refresh (the trees stay the owner's).
    std::function<std::vector<TValueColumn>()> ColumnsHook;
    // After new data lists were made.
    std::function<void()> OnListsStored;
    THelpHook HelpHook;

    // Takes the columns anew: the owner calls it whenever the graphs change.
    void Refresh();
    // Shows the window (modeless) with the columns of now and brings it to the front.
    void ShowAndRefresh();

    // Handlers, public for the owner and the tests.
    void StartStepEditExit();
    void StoreBtnClick();

    // The table rows in sight (first, last), for Store in Data Lists and the tests.
    std::pair<int64_t, int64_t> ShownRows() const;
    const TValueTable& Table() const { return table_; }
    // The row at the top of the view (0 = Start).
    void ScrollToRow(int64_t row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowStatus(const QString& text);
    // Keeps the view away from the model's ends by moving the table under it.
    void Recentre();

    TValueTable table_;
    TValueTableModel* model_;
    TNumberEdit* StartEdit;
    TNumberEdit* StepEdit;
    QTableView* ValuesGrid;
    QPushButton* StoreBtn;
    QPushButton* CloseBtn;
    QPushButton* HelpBtn;
    QLabel* StatusLine;
};
