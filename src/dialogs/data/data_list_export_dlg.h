// TDataListExportDlg ("Data List Export"): picks the lists to write and their order, the
// delimiter and the names line, and writes the file chosen in its save dialog when OK is pressed.
#pragma once

#include <QString>
#include <functional>

#include "data_dialog.h"
#include "help_context.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TDataListExportDlg : public TDataDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcExportData;

    explicit TDataListExportDlg(QWidget* parent = nullptr);

    // The save dialog: the chosen file, or "" when cancelled (replaceable for tests).
    std::function<QString(const QString& startFolder)> ChooseFile;

    // The command: asks for the file, then shows the dialog; true when a file was written.
    bool ExportMenuItemClick();
    // Runs the save dialog; a chosen file is shown on the file button. False when cancelled.
    bool FileButtonClick();
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& fileName);

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool FormCloseQuery() override;

  private:
    void SetButtons();
    void DelimButtonClick();
    // Puts item back into SrcList before the first item whose list comes later.
    void ReturnToSource(class QListWidgetItem* item);

    QString fileName_;
    QPushButton* FileButton;
    QListWidget* SrcList;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QCheckBox* IncludeNames;
    QRadioButton* CommaButton;
    QRadioButton* TabButton;
    QRadioButton* SpaceButton;
    QRadioButton* OtherDelimButton;
    QLineEdit* OtherDelimEdit;
};
