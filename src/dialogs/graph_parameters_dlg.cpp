// TGraphParametersDlg: two groups of three number fields and the OK-time checks.
#include "graph_parameters_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "graph_type.h"
#include "number_edit.h"

// Builds and runs a modal dialog for two T ranges, parametric and polar, each with a start, a stop
// and an increment. Edit copies the caller's settings into the fields, runs the dialog and copies
// them back only when it was accepted. FormCloseQuery holds the checks made before acceptance:
// each field on its own, then both ranges together, then the number of points each range would
// make. The fields are the only storage for values being edited, so a cancelled dialog leaves the
// caller's settings as they were.
TGraphParametersDlg::TGraphParametersDlg(QWidget* parent) : TSettingsDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("GraphParametersDlg"));
    setWindowTitle(QStringLiteral("T-Values"));

    const QString startHint = QStringLiteral("Smallest value of T to evaluate");
    const QString stopHint = QStringLiteral("Largest value of T to evaluate");
    const QString stepHint =
        QStringLiteral("Inrement by which T is increased after each evaluation");
    TMinEdit = NewNumberField("TMinEdit", startHint);
    TMaxEdit = NewNumberField("TMaxEdit", stopHint);
    TStepEdit = NewNumberField("TStepEdit", stepHint);
    ThetaMinEdit = NewNumberField("ThetaMinEdit", startHint);
    ThetaMaxEdit = NewNumberField("ThetaMaxEdit", stopHint);
    ThetaStepEdit = NewNumberField("ThetaStepEdit", stepHint);

    auto* contents = new QHBoxLayout;
    const struct {
        const char* caption;
        const char* name;
        TNumberEdit* fields[3];
    } groups[] = {{"&Parametric", "ParametricGroup", {TMinEdit, TMaxEdit, TStepEdit}},
                  {"P&olar", "PolarGroup", {ThetaMinEdit, ThetaMaxEdit, ThetaStepEdit}}};
    // Adding a field to the grid also makes the group box its parent, so the fields move with
    // their box and are destroyed with it.
    for (const auto& g : groups) {
        auto* box = new QGroupBox(QString::fromLatin1(g.caption), this);
        box->setObjectName(QString::fromLatin1(g.name));
        auto* grid = new QGridLayout(box);
        const char* labels[] = {"Start", "Stop", "Increment"};
        for (int row = 0; row < 3; ++row) {
            grid->addWidget(new QLabel(QString::fromLatin1(labels[row]), box), row, 0);
            grid->addWidget(g.fields[row], row, 1);
        }
        contents->addWidget(box);
    }
    SetContents(contents);
    // Comes last because Fill uses all six field pointers; it gives the dialog usable numbers even
    // before an owner fills it.
    Fill(DefaultWindowSettings());
}

void TGraphParametersDlg::Fill(const TWindowSettings& s) {
    TMinEdit->SetRealNumber(s.TMin);
    TMaxEdit->SetRealNumber(s.TMax);
    TStepEdit->SetRealNumber(s.TStep);
    ThetaMinEdit->SetRealNumber(s.ThetaMin);
    ThetaMaxEdit->SetRealNumber(s.ThetaMax);
    ThetaStepEdit->SetRealNumber(s.ThetaStep);
}

// RealNumber converts text still pending in a field, and returns a number even if that conversion
// fails, so this belongs after FormCloseQuery has passed the fields. Members other than these six
// keep their values.
void TGraphParametersDlg::Read(TWindowSettings& s) {
    s.TMin = TMinEdit->RealNumber();
    s.TMax = TMaxEdit->RealNumber();
    s.TStep = TStepEdit->RealNumber();
    s.ThetaMin = ThetaMinEdit->RealNumber();
    s.ThetaMax = ThetaMaxEdit->RealNumber();
    s.ThetaStep = ThetaStepEdit->RealNumber();
}

bool TGraphParametersDlg::Edit(TWindowSettings& settings) {
    Fill(settings);
    if (exec() != QDialog::Accepted) return false;
    Read(settings);
    return true;
}

// Maps the field named in a range refusal to its edit control, so the error can be shown there;
// None has no control and gives nullptr.
TNumberEdit* TGraphParametersDlg::FieldOf(TTValuesField field) const {
    switch (field) {
        case TTValuesField::TMin:
            return TMinEdit;
        case TTValuesField::TMax:
            return TMaxEdit;
        case TTValuesField::TStep:
            return TStepEdit;
        case TTValuesField::ThetaMin:
            return ThetaMinEdit;
        case TTValuesField::ThetaMax:
            return ThetaMaxEdit;
        case TTValuesField::ThetaStep:
            return ThetaStepEdit;
        case TTValuesField::None:
            break;
    }
    return nullptr;
}

bool TGraphParametersDlg::ConfirmPointCount(const TTRange& range, const char* typeName,
                                            TNumberEdit* stepField) {
    const int64_t count = PointCount(range);
    if (!PointCountNeedsConfirmation(count)) return true;
    if (Confirm(QString::fromStdString(PointCountQuestion(typeName, count)), kHelpContext))
        return true;
    // Focus goes to the increment because raising it is the direct way to get fewer points from
    // the same range.
    stepField->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TGraphParametersDlg::FormCloseQuery() {
    // Each field must hold a number before the ranges are built from them; the loop stops at the
    // first one that fails, so one error is shown at a time.
    for (TNumberEdit* field :
         {TMinEdit, TMaxEdit, TStepEdit, ThetaMinEdit, ThetaMaxEdit, ThetaStepEdit})
        if (!CheckNumberField(field)) return false;
    const TTRange parametric{TMinEdit->RealNumber(), TMaxEdit->RealNumber(),
                             TStepEdit->RealNumber()};
    const TTRange polar{ThetaMinEdit->RealNumber(), ThetaMaxEdit->RealNumber(),
                        ThetaStepEdit->RealNumber()};
    if (const TTValuesRefusal refusal = CheckTRanges(parametric, polar)) {
        ShowFieldError(FieldOf(refusal.Field), QString::fromStdString(refusal.Message));
        return false;
    }
    // Both questions can appear for one OK, parametric first; declining the first skips the
    // second, because && stops there.
    return ConfirmPointCount(parametric, GraphTypeName(kParametricGraph), TStepEdit) &&
           ConfirmPointCount(polar, GraphTypeName(kPolarGraph), ThetaStepEdit);
}
