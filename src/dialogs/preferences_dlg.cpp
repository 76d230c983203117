// TPreferencesDlg: layout, filling, reading and taking the preferences over.
#include "preferences_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds the widgets of the preferences dialog and moves values between them and a TPreferences.
// Edit is the whole round trip: Fill loads the controls from the caller's values, exec runs the
// dialog modally, and after OK Values reads the controls into a new struct, which ApplyPreferences
// compares with the old one before the caller's copy is replaced. The number of decimals is spread
// over two controls, the Float box and the spin box; in the struct -1 stands for a checked Float.
// Cancelling leaves the caller's preferences and settings as they were.
TPreferencesDlg::TPreferencesDlg(QWidget* parent) : TSettingsDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("PreferencesDlg"));
    setWindowTitle(QStringLiteral("Preferences"));
    SetButtonsShowHints(false);

    Dot = new QCheckBox(QStringLiteral("&Disconnected (dot) graphs"), this);
    Dot->setObjectName(QStringLiteral("Dot"));
    Dot->setStatusTip(QStringLiteral("Display graphs as a series of dots rather than a line"));
    ShowToolbar = new QCheckBox(QStringLiteral("&Show Toolbar"), this);
    ShowToolbar->setObjectName(QStringLiteral("ShowToolbar"));
    SmoothCurves = new QCheckBox(QStringLiteral("Smooth &curves"), this);
    SmoothCurves->setObjectName(QStringLiteral("SmoothCurves"));
    // Hints no longer than the others, so the status line does not widen the dialog.
    SmoothCurves->setStatusTip(QStringLiteral("Draw graphs, axes and drawings with smooth edges"));
    AutoTickSpacing = new QCheckBox(QStringLiteral("Automatic tic&k spacing"), this);
    AutoTickSpacing->setObjectName(QStringLiteral("AutoTickSpacing"));
    AutoTickSpacing->setStatusTip(QStringLiteral("Keep ticks 40 to 100 pixels apart when zooming"));

    NumericOutput = new QGroupBox(QStringLiteral("&Numeric Output"), this);
    NumericOutput->setObjectName(QStringLiteral("NumericOutput"));
    NumDecsEdit = new QSpinBox(NumericOutput);
    NumDecsEdit->setObjectName(QStringLiteral("NumDecsEdit"));
    NumDecsEdit->setRange(0, 19);
    NumDecsEdit->setValue(4);
    NumDecsEdit->setStatusTip(QStringLiteral("Number of decimals with which to display numbers"));
    // No value in the range has more than two digits. The edit is looked up as a child because
    // QSpinBox keeps its lineEdit() protected.
    if (auto* edit = NumDecsEdit->findChild<QLineEdit*>()) edit->setMaxLength(2);
    DecimalsLabel = new QLabel(QStringLiteral("decimals"), NumericOutput);
    DecimalsLabel->setObjectName(QStringLiteral("DecimalsLabel"));
    Float = new QCheckBox(QStringLiteral("Float"), NumericOutput);
    Float->setObjectName(QStringLiteral("Float"));
    Float->setStatusTip(QStringLiteral("Use as many decimals as neccesary, but no more"));
    Float->setChecked(true);
    auto* numericRow = new QHBoxLayout(NumericOutput);
    numericRow->addWidget(NumDecsEdit);
    numericRow->addWidget(DecimalsLabel);
    numericRow->addWidget(Float);
    numericRow->addStretch(1);

    Angles = new QGroupBox(QStringLiteral("&Angles in"), this);
    Angles->setObjectName(QStringLiteral("Angles"));
    const QString anglesHint = QStringLiteral(
        "How angles are interpreted in trigonometric functions and polar coordinates");
    Angles->setStatusTip(anglesHint);
    AnglesRadians = new QRadioButton(QStringLiteral("Radians"), Angles);
    AnglesRadians->setObjectName(QStringLiteral("AnglesRadians"));
    // The status line shows the tip of the control that has the focus, not that of its group, so
    // each radio button carries the hint itself.
    AnglesRadians->setStatusTip(anglesHint);
    AnglesDegrees = new QRadioButton(QStringLiteral("Degrees"), Angles);
    AnglesDegrees->setObjectName(QStringLiteral("AnglesDegrees"));
    AnglesDegrees->setStatusTip(anglesHint);
    auto* anglesColumn = new QVBoxLayout(Angles);
    anglesColumn->addWidget(AnglesRadians);
    anglesColumn->addWidget(AnglesDegrees);

    auto* contents = new QVBoxLayout;
    contents->addWidget(Dot);
    contents->addWidget(ShowToolbar);
    contents->addWidget(SmoothCurves);
    contents->addWidget(AutoTickSpacing);
    contents->addWidget(NumericOutput);
    contents->addWidget(Angles);
    SetContents(contents);

    connect(Float, &QCheckBox::toggled, this, [this] { FloatClick(); });
    Fill(TPreferences{});
}

void TPreferencesDlg::FloatClick() {
    const bool fixed = !Float->isChecked();
    NumDecsEdit->setEnabled(fixed);
    DecimalsLabel->setEnabled(fixed);
}

void TPreferencesDlg::Fill(const TPreferences& p) {
    ShowToolbar->setChecked(p.ShowToolbar);
    (p.Degrees ? AnglesDegrees : AnglesRadians)->setChecked(true);
    Float->setChecked(p.Decimals < 0);
    // With Float the spin box keeps its earlier number, so that unchecking Float offers it again:
    // 4 in a new dialog.
    if (p.Decimals >= 0) NumDecsEdit->setValue(p.Decimals);
    Dot->setChecked(p.DotGraphs);
    SmoothCurves->setChecked(p.SmoothCurves);
    AutoTickSpacing->setChecked(p.AutoTickSpacing);
    // toggled is sent only when the box changes. The constructor checks Float before connecting,
    // so the first Fill with -1 changes nothing there and the spin box would stay enabled without
    // this call.
    FloatClick();
}

TPreferences TPreferencesDlg::Values() const {
    TPreferences p;
    p.ShowToolbar = ShowToolbar->isChecked();
    p.Degrees = AnglesDegrees->isChecked();
    // The spin box holds a number even while disabled, so Float decides: checked gives -1 whatever
    // the box shows.
    p.Decimals = Float->isChecked() ? -1 : NumDecsEdit->value();
    p.DotGraphs = Dot->isChecked();
    p.SmoothCurves = SmoothCurves->isChecked();
    p.AutoTickSpacing = AutoTickSpacing->isChecked();
    return p;
}

bool TPreferencesDlg::Edit(TPreferences& preferences, TWindowSettings& settings) {
    Fill(preferences);
    if (exec() != QDialog::Accepted) return false;
    const TPreferences chosen = Values();
    // Needs the old preferences to see a change of unit. Assigning chosen first would make both
    // units equal, and the polar range would stay unconverted.
    ApplyPreferences(preferences, chosen, settings);
    preferences = chosen;
    if (ReparseGraphs) ReparseGraphs();
    return true;
}
