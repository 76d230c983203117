// TDataListImportDlg ("Data List Import"): reads a delimited text file or the lists of a status
// file into data lists. The user maps every column (or status-file list) to an existing list, a
// new list or none; the import runs when OK is pressed and leaves no items behind when it fails.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "data_dialog.h"
#include "help_context.h"

class QComboBox;
class QHeaderView;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class TDataList;
class TMappingRowHeaders;

class TDataListImportDlg : public TDataDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcImportData;
    enum TFormat { kDelimitedText = 0, kStatusFile = 1 };

    explicit TDataListImportDlg(QWidget* parent = nullptr);

    // The open dialog: the chosen file, or "" when cancelled (replaceable for tests).
    std::function<QString(const QString& startFolder)> ChooseFile;
    // Opens the file in the user's text editor (replaceable for tests).
    std::function<bool(const QString& fileName)> OpenInEditor;

    // Set when the user had the file opened in the text editor after a failed import.
    bool NotepadStarted = false;
    // The lists named in the chosen status file, in file order (none for delimited text).
    QStringList StatusListNames;

    // The command: asks for a file, then shows the dialog; false when no file was chosen.
    bool Import1Click();
    // Runs the open dialog; a new file resets the mapping rows and its format is sniffed.
    bool FileButtonClick();
    // Chooses the file without the open dialog (what FileButtonClick does after it).
    void SetFile(const QString& fileName);
    QString FileName() const { return fileName_; }
    TFormat Format() const;
    void FormatComboChange();
    void ItemsPerLineChange();

    // The mapping drop-downs in view, one per column or status-file list.
    std::vector<QComboBox*> MappingRows() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool FormCloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int RowCount() const;
    // Places the row headers and drop-downs after a change of rows, widths or the view.
    void LayoutRows();
    void ShowPage();
    // Resolves a drop-down to its target list (nullptr: none); false when the text is refused.
    bool ResolveTarget(QComboBox* combo, int nameHelpContext, TDataList*& target);
    void Refill(QComboBox* combo);
    bool RunImport(const std::vector<TDataList*>& targets, bool oneList);

    QString fileName_;
    QPushButton* FileButton;
    QComboBox* FormatCombo;
    QRadioButton* MultiLists;
    QRadioButton* OneList;
    QStackedWidget* Notebook;
    QWidget* itemsPerLinePage_;
    QWidget* allItemsPage_;
    QSpinBox* ItemsPerLine;
    QLabel* itemsPerLineLabel_;
    QHeaderView* Header;
    QScrollArea* ScrollBox;
    QWidget* rowsArea_;
    TMappingRowHeaders* PaintBox;
    QComboBox* AllItemsCombo;
    std::vector<QComboBox*> MappingCombos;
    int rowsInView_ = 0;
};
