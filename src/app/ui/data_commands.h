// TDataCommands: the Data menu's data-list items (Edit, Import, Export) with their dialogs,
// made once here. A deleted data list is announced once, by the data lists themselves
// (AddDataListDeletedHandler): the scatter plots drop it, and here the graphs are parsed again.
#pragma once

#include <QObject>
#include <string>

class ICommandHost;
class TDataEntryDlg;
class TDataListExportDlg;
class TDataListImportDlg;
struct TMainMenu;

class TDataCommands : public QObject {
    Q_OBJECT

  public:
    TDataCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);
    ~TDataCommands() override;

    // Export needs a data list.
    void UpdateMenus();

    // "&Edit...": the lists may change; the picture is drawn again afterwards.
    void DataEditItemClick();
    // "&Import...": a file first, then the mapping.
    void Import1Click();
    // "E&xport...": a file first, then the choice of lists.
    void ExportMenuItemClick();

    TDataEntryDlg* EntryDialog() const { return entryDlg_; }
    TDataListImportDlg* ImportDialog() const { return importDlg_; }
    TDataListExportDlg* ExportDialog() const { return exportDlg_; }

  private:
    // The notice: a data list was taken out of the collection.
    void DataListDeleted(const std::string& name);

    ICommandHost& host_;
    const TMainMenu& menu_;
    TDataEntryDlg* entryDlg_;
    TDataListImportDlg* importDlg_;
    TDataListExportDlg* exportDlg_;
    int deletedHandler_ = 0;
};
