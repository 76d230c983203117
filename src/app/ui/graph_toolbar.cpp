/*
 * Builds a fixed-width column of nine icon buttons and keeps the graph's mouse mode in it. Six of
 * the buttons form an exclusive group whose ids are the TMouseMode values, so the checked button
 * is itself the mode and no second copy has to be kept in step. A user's click travels from the
 * group out through MouseModeChanged, while SetMouseMode moves the check mark from code.
 */
#include "graph_toolbar.h"

#include <QButtonGroup>
#include <QIcon>
#include <QToolButton>

namespace {

constexpr int kButtonSize = 27;

QToolButton* MakeButton(QWidget* parent, int index, const char* name, const QString& tip,
                        const QString& icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(20, 20));
    // Without a focus policy a click here leaves the keyboard with the widget that had it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    // A gap separates the commands from the mouse-mode buttons.
    const int top = 2 + kButtonSize * index + (index > 4 ? 5 : 0);
    // Index 4 starts at 2 + 27 * 4 = 110 and index 5 at 2 + 27 * 5 + 5 = 142.
    b->setGeometry(3, top, kButtonSize, kButtonSize);
    return b;
}

}  // namespace

TGraphToolbar::TGraphToolbar(QWidget* parent) : QFrame(parent) {
    setObjectName("GraphButtonsPanel");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFixedWidth(kWidth);
    setMinimumHeight(0);

    ZoomOutButton = MakeButton(this, 0, "ZoomOutButton", "Zoom Out", ":/icons/zoom_out.svg");
    ZoomInButton = MakeButton(this, 1, "ZoomInButton", "Zoom In", ":/icons/zoom_in.svg");
    CenterButton = MakeButton(this, 2, "CenterButton", "Scroll Graph", ":/icons/scroll_graph.svg");
    ZoomButton = MakeButton(this, 3, "ZoomButton", "Zoom box", ":/icons/zoom_box.svg");
    ProportionalButton =
        MakeButton(this, 4, "ProportionalButton", "Proportional", ":/icons/proportional.svg");
    ArrowButton = MakeButton(this, 5, "ArrowButton", QString(), ":/icons/arrow.svg");
    DrawingTextButton =
        MakeButton(this, 6, "DrawingTextButton", "Text Box", ":/icons/text_box.svg");
    LineButton = MakeButton(this, 7, "LineButton", "Line", ":/icons/line.svg");
    TraceButton = MakeButton(this, 8, "TraceButton", "Trace", ":/icons/trace.svg");

    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);
    const std::pair<QToolButton*, TMouseMode> modes[] = {
        {CenterButton, TMouseMode::Scroll}, {ZoomButton, TMouseMode::ZoomBox},
        {ArrowButton, TMouseMode::Arrow},   {DrawingTextButton, TMouseMode::Text},
        {LineButton, TMouseMode::Line},     {TraceButton, TMouseMode::Trace}};
    for (const auto& [button, mode] : modes) {
        button->setCheckable(true);
        modeGroup_->addButton(button, static_cast<int>(mode));
    }
    // An exclusive group starts with nothing checked, and checkedId() would then hand MouseMode()
    // a -1; checking one button here gives it a real mode from the start.
    ArrowButton->setChecked(true);
    connect(modeGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { emit MouseModeChanged(static_cast<TMouseMode>(id)); });
}

TMouseMode TGraphToolbar::MouseMode() const {
    return static_cast<TMouseMode>(modeGroup_->checkedId());
}

void TGraphToolbar::SetMouseMode(TMouseMode mode) {
    // A mode that has no button in the group leaves the current one checked.
    if (QAbstractButton* b = modeGroup_->button(static_cast<int>(mode))) b->setChecked(true);
}
