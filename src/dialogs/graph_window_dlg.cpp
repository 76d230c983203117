// TGraphWindowDlg: layout, filling and reading, the enabled states, the angle conversion and the
// automatic settings popup.
#include "graph_window_dlg.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "auto_window_choice.h"
#include "color_button.h"
#include "number_edit.h"

namespace {

// Builds the graph window settings dialog and moves values between its controls and a
// TWindowSettings. Edit fills the controls, runs the dialog modally and reads them back only on
// acceptance, after FormCloseQuery has checked the entries singly and then together. While the
// dialog is open, the handlers change only its controls: they enable dependent options, convert
// the angle spacing when its unit changes, and let the owner's ComputeAutoWindow replace the four
// bounds. The remembered unit, angleInDegrees_, must stay in step with the radio buttons, since it
// tells whether a click really changed the unit.
template <typename T>
T* Named(T* widget, const char* name, const QString& hint = QString()) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) widget->setStatusTip(hint);
    return widget;
}

}  // namespace

TGraphWindowDlg::TGraphWindowDlg(QWidget* parent) : TSettingsDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("GraphWindowDlg"));
    setWindowTitle(QStringLiteral("Graph Window Settings"));

    // "&Window"
    XMinEdit = NewNumberField("XMinEdit", QStringLiteral("Minimum X in window"));
    XMaxEdit = NewNumberField("XMaxEdit", QStringLiteral("Maximum X in window"));
    YMinEdit = NewNumberField("YMinEdit", QStringLiteral("Minimum Y in window"));
    YMaxEdit = NewNumberField("YMaxEdit", QStringLiteral("Maximum Y in window"));
    AutoSettingsButton =
        Named(new QPushButton(QStringLiteral("A&utomatic window settings..."), this),
              "AutoSettingsButton");
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // open the popup instead of going to the dialog's default button.
    AutoSettingsButton->setAutoDefault(false);
    auto* windowGroup = Named(new QGroupBox(QStringLiteral("&Window"), this), "WindowGroup");
    auto* windowGrid = new QGridLayout(windowGroup);
    windowGrid->addWidget(new QLabel(QStringLiteral("Left"), windowGroup), 0, 0);
    windowGrid->addWidget(XMinEdit, 0, 1);
    windowGrid->addWidget(new QLabel(QStringLiteral("Right"), windowGroup), 0, 2);
    windowGrid->addWidget(XMaxEdit, 0, 3);
    windowGrid->addWidget(new QLabel(QStringLiteral("Bottom"), windowGroup), 1, 0);
    windowGrid->addWidget(YMinEdit, 1, 1);
    windowGrid->addWidget(new QLabel(QStringLiteral("Top"), windowGroup), 1, 2);
    windowGrid->addWidget(YMaxEdit, 1, 3);
    windowGrid->addWidget(AutoSettingsButton, 2, 0, 1, 4);

    AutoSettingsPopup = Named(new QMenu(this), "AutoSettingsPopup");
    const struct {
        const char* caption;
        const char* name;
        TAutoWindow tag;
    } items[] = {{"&Default Window Settings", "DefaultWindowSettings1", awDefault},
                 {"&Trigonometric", "Trigonometric1", awTrigonometric},
                 {"&Proportional", "Proportional1", awProportional},
                 {"&Fit to Scatterplots", "FittoScatterplots1", awFitScatter}};
    for (const auto& item : items) {
        QAction* action = AutoSettingsPopup->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setData(item.tag);
        // The lambda needs its own copy of the tag, because items is local to the constructor and
        // is gone by the time an action is triggered.
        const int tag = item.tag;
        connect(action, &QAction::triggered, this, [this, tag] { AutoWindowSettingsClick(tag); });
        // This is the one action kept in a member, since its enabled state changes later through
        // SetFitToScatterplotsEnabled.
        if (tag == awFitScatter) FitToScatterplots1 = action;
    }
    // An open menu receives the key presses itself, so F1 has to be caught by a filter on the
    // popup.
    AutoSettingsPopup->installEventFilter(this);

    // "&Axes/Grid"
    ShowAxes = Named(new QCheckBox(QStringLiteral("Show Axes,"), this), "ShowAxes",
                     QStringLiteral("Display X and Y axes"));
    LabelTickMarks = Named(new QCheckBox(QStringLiteral("label every"), this), "LabelTickMarks",
                           QStringLiteral("Show values for tick marks on axes/grid"));
    AxesLabelIncEdit = Named(new QSpinBox(this), "AxesLabelIncEdit");
    // The limits keep the value within 1 to 65535, so the uint16_t cast in Read loses nothing.
    AxesLabelIncEdit->setRange(1, 65535);
    TicksLabel = Named(new QLabel(QStringLiteral("ticks"), this), "TicksLabel");
    ShowGrid = Named(new QCheckBox(QStringLiteral("Show Grid"), this), "ShowGrid",
                     QStringLiteral("Display a grid"));
    // Radio buttons exclude each other among siblings of one parent. A holder widget of its own
    // keeps Solid and Dotted apart from Degrees and Radians; with a shared parent, choosing
    // Degrees would clear the grid style.
    auto* gridStyle = new QWidget(this);
    FullGrid = Named(new QRadioButton(QStringLiteral("Solid"), gridStyle), "FullGrid",
                     QStringLiteral("Grid made of solid lines"));
    Dots = Named(new QRadioButton(QStringLiteral("Dotted"), gridStyle), "Dots",
                 QStringLiteral("Grid made of dotted lines"));
    auto* gridStyleRow = new QHBoxLayout(gridStyle);
    gridStyleRow->setContentsMargins(0, 0, 0, 0);
    gridStyleRow->addWidget(FullGrid);
    gridStyleRow->addWidget(Dots);
    XSclEdit = NewNumberField("XSclEdit", QStringLiteral("Increment for tick marks on the X axis"));
    YSclEdit = NewNumberField("YSclEdit", QStringLiteral("Increment for tick marks on the Y axis"));
    RadSclEdit = NewNumberField("RadSclEdit", QString());
    AngSclEdit = NewNumberField("AngSclEdit", QString());
    // The second holder, which makes Degrees and Radians an independent pair.
    auto* angleUnit = new QWidget(this);
    GridDegrees = Named(new QRadioButton(QStringLiteral("Degrees"), angleUnit), "GridDegrees",
                        QStringLiteral("Angle gridlines in degrees"));
    GridRadians = Named(new QRadioButton(QStringLiteral("Radians"), angleUnit), "GridRadians",
                        QStringLiteral("Angle spacing in radians"));
    auto* angleUnitRow = new QHBoxLayout(angleUnit);
    angleUnitRow->setContentsMargins(0, 0, 0, 0);
    angleUnitRow->addWidget(GridDegrees);
    angleUnitRow->addWidget(GridRadians);
    auto* spacingLabel = new QLabel(QStringLiteral("&Tick/Grid spacing"), this);
    spacingLabel->setBuddy(YSclEdit);

    auto* axesGroup = Named(new QGroupBox(QStringLiteral("&Axes/Grid"), this), "AxesGridGroup");
    auto* axesGrid = new QGridLayout(axesGroup);
    auto* axesRow = new QHBoxLayout;
    axesRow->addWidget(ShowAxes);
    axesRow->addWidget(LabelTickMarks);
    axesRow->addWidget(AxesLabelIncEdit);
    axesRow->addWidget(TicksLabel);
    axesRow->addStretch(1);
    axesGrid->addLayout(axesRow, 0, 0, 1, 4);
    axesGrid->addWidget(ShowGrid, 1, 0, 1, 2);
    axesGrid->addWidget(gridStyle, 1, 2, 1, 2);
    axesGrid->addWidget(spacingLabel, 2, 0, 1, 4);
    axesGrid->addWidget(new QLabel(QStringLiteral("X"), axesGroup), 3, 0);
    axesGrid->addWidget(XSclEdit, 3, 1);
    axesGrid->addWidget(new QLabel(QStringLiteral("Y"), axesGroup), 3, 2);
    axesGrid->addWidget(YSclEdit, 3, 3);
    axesGrid->addWidget(new QLabel(QStringLiteral("Radius"), axesGroup), 4, 0);
    axesGrid->addWidget(RadSclEdit, 4, 1);
    axesGrid->addWidget(new QLabel(QStringLiteral("Angle"), axesGroup), 4, 2);
    axesGrid->addWidget(AngSclEdit, 4, 3);
    axesGrid->addWidget(angleUnit, 5, 2, 1, 2);

    // "&Colors"
    AxesColorButton = Named(new TColorButton(QStringLiteral("&Axes..."), this), "AxesColorButton",
                            QStringLiteral("Color of axes"));
    GridColorButton = Named(new TColorButton(QStringLiteral("&Grid..."), this), "GridColorButton",
                            QStringLiteral("Color of grid"));
    BackgroundColorButton = Named(new TColorButton(QStringLiteral("&Bkgrnd..."), this),
                                  "BackgroundColorButton", QStringLiteral("Background color"));
    auto* colorGroup = Named(new QGroupBox(QStringLiteral("&Colors"), this), "ColorsGroup");
    auto* colorRow = new QHBoxLayout(colorGroup);
    for (TColorButton* button : {AxesColorButton, GridColorButton, BackgroundColorButton}) {
        button->setAutoDefault(false);
        colorRow->addWidget(button);
        // The button pointer is captured by value, so each connection keeps its own button after
        // the loop moves on.
        connect(button, &QPushButton::clicked, this, [this, button] { ColorButtonClick(button); });
    }

    auto* contents = new QVBoxLayout;
    contents->addWidget(windowGroup);
    contents->addWidget(axesGroup);
    contents->addWidget(colorGroup);
    SetContents(contents);

    // The toggled signal also fires when code changes the check state, so the dependent controls
    // follow Fill as well as the user.
    connect(ShowAxes, &QCheckBox::toggled, this, [this] { ShowAxesClick(); });
    connect(ShowGrid, &QCheckBox::toggled, this, [this] { ShowGridClick(); });
    // Only the user's clicks convert the angle: filling the dialog sets the unit silently.
    connect(GridDegrees, &QRadioButton::clicked, this, [this] { GridDegreesClick(); });
    connect(GridRadians, &QRadioButton::clicked, this, [this] { GridRadiansClick(); });
    connect(AutoSettingsButton, &QPushButton::clicked, this, [this] { AutoSettingsButtonClick(); });

    // Runs once all controls exist and are connected, because Fill touches nearly all of them and
    // can set off the toggled handlers.
    Fill(DefaultWindowSettings());
}

void TGraphWindowDlg::SetFitToScatterplotsEnabled(bool enabled) {
    FitToScatterplots1->setEnabled(enabled);
}

void TGraphWindowDlg::Fill(const TWindowSettings& s) {
    XMinEdit->SetRealNumber(s.XMin);
    XMaxEdit->SetRealNumber(s.XMax);
    YMinEdit->SetRealNumber(s.YMin);
    YMaxEdit->SetRealNumber(s.YMax);
    XSclEdit->SetRealNumber(s.XScl);
    YSclEdit->SetRealNumber(s.YScl);
    RadSclEdit->SetRealNumber(s.RadScl);
    AngSclEdit->SetRealNumber(s.AngScl);
    (s.GridInDegrees ? GridDegrees : GridRadians)->setChecked(true);
    // AngScl is expressed in the unit just selected, so the two are recorded together; a stale
    // unit here would make the next click skip a needed conversion or do a wrong one.
    angleInDegrees_ = s.GridInDegrees;
    AxesColorButton->SetColor(s.AxesColor);
    GridColorButton->SetColor(s.GridColor);
    BackgroundColorButton->SetColor(s.BackgroundColor);
    ShowAxes->setChecked(s.ShowAxes);
    // The spin box starts at 1, so a stored 0 is shown as 1, and Read then returns 1.
    AxesLabelIncEdit->setValue(s.LabelEvery < 1 ? 1 : s.LabelEvery);
    ShowGrid->setChecked(s.ShowGrid);
    (s.SolidGrid ? FullGrid : Dots)->setChecked(true);
    LabelTickMarks->setChecked(s.LabelTicks);
    // The toggled signal is silent when the state did not change, so both handlers are called
    // directly to set the enabled states in that case too.
    ShowAxesClick();
    ShowGridClick();
}

// Meant for values that FormCloseQuery has accepted, since RealNumber returns a number even for
// text it cannot convert.
void TGraphWindowDlg::Read(TWindowSettings& s) {
    s.XMin = XMinEdit->RealNumber();
    s.XMax = XMaxEdit->RealNumber();
    s.YMin = YMinEdit->RealNumber();
    s.YMax = YMaxEdit->RealNumber();
    // The spacing already in settings is passed along as the fallback, so the right-hand side has
    // to read it before the assignment replaces it.
    s.XScl = AcceptedSpacing(XSclEdit->RealNumber(), s.XScl);
    s.YScl = AcceptedSpacing(YSclEdit->RealNumber(), s.YScl);
    s.RadScl = AcceptedSpacing(RadSclEdit->RealNumber(), s.RadScl);
    s.AngScl = AcceptedSpacing(AngSclEdit->RealNumber(), s.AngScl);
    s.GridInDegrees = GridDegrees->isChecked();
    s.AxesColor = AxesColorButton->Color();
    s.GridColor = GridColorButton->Color();
    s.BackgroundColor = BackgroundColorButton->Color();
    s.ShowAxes = ShowAxes->isChecked();
    s.LabelEvery = static_cast<uint16_t>(AxesLabelIncEdit->value());
    s.ShowGrid = ShowGrid->isChecked();
    s.SolidGrid = FullGrid->isChecked();
    s.LabelTicks = LabelTickMarks->isChecked();
}

bool TGraphWindowDlg::Edit(TWindowSettings& settings) {
    Fill(settings);
    // Any result but Accepted returns before Read, so the caller's settings stay untouched.
    if (exec() != QDialog::Accepted) return false;
    Read(settings);
    return true;
}

void TGraphWindowDlg::showEvent(QShowEvent* event) {
    // Takes the unit from the button again at each showing, so the first click is compared with
    // what the user actually sees.
    angleInDegrees_ = GridDegrees->isChecked();
    ShowAxesClick();
    TSettingsDialog::showEvent(event);
}

// Disabling leaves the label options' values in place: Read still stores them, and they reappear
// unchanged when the axes are shown again.
void TGraphWindowDlg::ShowAxesClick() {
    const bool on = ShowAxes->isChecked();
    LabelTickMarks->setEnabled(on);
    AxesLabelIncEdit->setEnabled(on);
    TicksLabel->setEnabled(on);
}

void TGraphWindowDlg::ShowGridClick() {
    const bool on = ShowGrid->isChecked();
    FullGrid->setEnabled(on);
    Dots->setEnabled(on);
}

// Qt has already updated the checked button when clicked arrives, so both unit handlers can share
// one routine that reads the new state.
void TGraphWindowDlg::GridDegreesClick() {
    AngleUnitClicked();
}

void TGraphWindowDlg::GridRadiansClick() {
    AngleUnitClicked();
}

void TGraphWindowDlg::AngleUnitClicked() {
    const bool degrees = GridDegrees->isChecked();
    // A click on the button already selected also emits clicked; without this return the same
    // number would be converted a second time.
    if (degrees == angleInDegrees_) return;
    // An invalid entry is left as typed: it is read in the unit now shown.
    const Real value = AngSclEdit->RealNumber();
    // RealNumber has to run before Valid, because converting the typed text is what settles its
    // validity. With 180 entered in degrees, a click on Radians makes degrees false while
    // angleInDegrees_ is still true, so ConvertAngle(180, false) supplies the new number.
    if (AngSclEdit->Valid()) AngSclEdit->SetRealNumber(ConvertAngle(value, degrees));
    // Updated even for an invalid entry, so that a later click compares with the unit now
    // selected.
    angleInDegrees_ = degrees;
}

void TGraphWindowDlg::ColorButtonClick(TColorButton* button) {
    button->ChooseColor();
}

void TGraphWindowDlg::AutoSettingsButtonClick() {
    // The popup call returns at once; the choice arrives later through the action's triggered
    // signal. The menu opens at the button's top left corner.
    AutoSettingsPopup->popup(AutoSettingsButton->mapToGlobal(QPoint(0, 0)));
}

void TGraphWindowDlg::AutoWindowSettingsClick(int tag) {
    // The order follows the parameters of ComputeAutoWindow, both minimums before both maximums,
    // and not the order of the fields in the window group. The same index serves reading and
    // writing back, so a change here must match the call below.
    TNumberEdit* bounds[] = {XMinEdit, YMinEdit, XMaxEdit, YMaxEdit};
    Real values[4];
    // All four bounds are read before any is written, so an invalid one ends the handler with
    // every field as it was.
    for (int i = 0; i < 4; ++i) {
        // The routine works on numbers: an invalid bound is shown instead of being guessed.
        if (!CheckNumberField(bounds[i])) return;
        values[i] = bounds[i]->RealNumber();
    }
    if (!ComputeAutoWindow) return;
    // The hook takes the bounds by reference and overwrites the local copies. The caller's
    // settings see the result only if the dialog is accepted and read.
    ComputeAutoWindow(values[0], values[1], values[2], values[3], tag);
    for (int i = 0; i < 4; ++i) bounds[i]->SetRealNumber(values[i]);
}

bool TGraphWindowDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == AutoSettingsPopup && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (HelpHook) HelpHook(kAutoSettingsHelpContext);
        // F1 is consumed even with no HelpHook set, so the menu does not handle it as well.
        return true;
    }
    return TSettingsDialog::eventFilter(watched, event);
}

// Maps the field named in a refusal to its control, so that FormCloseQuery can show the error
// there; None gives nullptr.
TNumberEdit* TGraphWindowDlg::FieldOf(TWindowField field) const {
    switch (field) {
        case TWindowField::XMin:
            return XMinEdit;
        case TWindowField::XMax:
            return XMaxEdit;
        case TWindowField::YMin:
            return YMinEdit;
        case TWindowField::YMax:
            return YMaxEdit;
        case TWindowField::XScl:
            return XSclEdit;
        case TWindowField::YScl:
            return YSclEdit;
        case TWindowField::RadScl:
            return RadSclEdit;
        case TWindowField::AngScl:
            return AngSclEdit;
        case TWindowField::None:
            break;
    }
    return nullptr;
}

bool TGraphWindowDlg::FormCloseQuery() {
    // Text that is not a number has to be caught first, since the joint check below works on
    // converted values. The list order decides which of several bad fields is reported: the X and
    // Y spacings come before the bounds.
    for (TNumberEdit* field :
         {XSclEdit, YSclEdit, XMinEdit, XMaxEdit, YMinEdit, YMaxEdit, RadSclEdit, AngSclEdit})
        if (!CheckNumberField(field)) return false;
    // A scratch copy for the check, holding just the bounds, the spacings and the two visibility
    // flags; other members keep their initial values. The caller's settings are not involved until
    // Read.
    TWindowSettings values;
    values.XMin = XMinEdit->RealNumber();
    values.XMax = XMaxEdit->RealNumber();
    values.YMin = YMinEdit->RealNumber();
    values.YMax = YMaxEdit->RealNumber();
    values.XScl = XSclEdit->RealNumber();
    values.YScl = YSclEdit->RealNumber();
    values.RadScl = RadSclEdit->RealNumber();
    values.AngScl = AngSclEdit->RealNumber();
    // The flags go along because whether a spacing of zero or below is accepted depends on the
    // axes and grid being hidden.
    values.ShowAxes = ShowAxes->isChecked();
    values.ShowGrid = ShowGrid->isChecked();
    const TWindowRefusal refusal = CheckWindowDialogValues(values);
    if (!refusal) return true;
    ShowFieldError(FieldOf(refusal.Field), QString::fromStdString(refusal.Message));
    return false;
}
