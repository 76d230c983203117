// TRegressDlg ("Regression"): the X and Y lists, the model, and where predicted values and
// residuals go. On OK it checks the choice and hands it to the regression engine; lists that
// it creates as targets stay, whatever happens next.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "help_context.h"
#include "settings_dialog.h"

class IDataList;
class QCheckBox;
class QComboBox;
class QListWidget;
class TRegress;

class TRegressDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcRegression;
    // An error box with OK and, for a context other than 0, Help.
    using TShowError = std::function<void(const QString& message, int helpContext)>;

    explicit TRegressDlg(QWidget* parent = nullptr);
    ~TRegressDlg() override;

    // The engine of the current command, which OK fills; and the owner's row-numbers list.
    void SetEngine(TRegress* regress) { regress_ = regress; }
    void SetRowNumbers(IDataList* rowNumbers) { rowNumbers_ = rowNumbers; }
    TShowError ShowErrorHook;

    // Store and Plot both ticked for the predicted values, or for the residuals.
    bool PlotPredictedValues() const;
    bool PlotResiduals() const;

    void StorePredValuesClick();
    void StoreResidsClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool FormCloseQuery() override;

  private:
    enum class TTargetResult { Found, None, Refused };
    struct TTarget {
        IDataList* List = nullptr;
        int32_t Index = -1;
    };
    void FormShow();
    void StoreClick(QCheckBox* store, QComboBox* combo, QCheckBox* plot, const char* initial);
    TTargetResult ResolveTarget(QComboBox* combo, const char* description, TTarget& target);
    void Refuse(QWidget* focus, const QString& message, int helpContext);
    void AddTargetItem(IDataList* list);

    TRegress* regress_ = nullptr;
    IDataList* rowNumbers_ = nullptr;
    std::vector<std::pair<std::string, IDataList*>> lists_;  // as the two list boxes show them

    QListWidget* XValuesListBox;
    QListWidget* YValuesListBox;
    QListWidget* TypeListBox;
    QCheckBox* StorePredValues;
    QComboBox* PredValuesCombo;
    QCheckBox* PlotPredValues;
    QCheckBox* StoreResids;
    QComboBox* ResidsCombo;
    QCheckBox* PlotResids;
};
