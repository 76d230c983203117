// Text boxes and drawn lines on the graph view.
#include "drawing_commands.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "color_value.h"
#include "command_host.h"
#include "drawing_line.h"
#include "drawing_objects.h"
#include "drawing_text_edit.h"
#include "find_equation.h"
#include "focus_paint_box.h"
#include "graph_toolbar.h"
#include "graph_view.h"
#include "help_context.h"
#include "kx_draw.h"
#include "main_menu.h"
#include "work.h"

namespace {

// A new box is centred on the press: half the height of an empty one, rounded down.
constexpr int kNewBoxLift = 8;

}  // namespace

// The popup menus and the editor are made in the initializer list because the body fills the
// Drawing menu from them and connects their signals. The two calls at the end bring the enabled
// states and the paired checks into line before the first use.
TDrawingCommands::TDrawingCommands(ICommandHost& host, const TMainMenu& menu, TGraphView* view,
                                   TFocusPaintBox* box, TGraphToolbar* toolbar, QObject* parent)
    : QObject(parent),
      host_(host),
      menu_(menu),
      view_(view),
      box_(box),
      toolbar_(toolbar),
      textButton_(toolbar->DrawingTextButton),
      lineButton_(toolbar->LineButton),
      menus_(host.DialogParent()),
      editor_(new TDrawingTextEdit(box)),
      layer_(host.Work().Drawings) {
    ChooseColor = [this](TColor& c, const TColor* first) { return DefaultChooseColor(c, first); };
    ChooseFont = [this](TDrawingFont& f, const std::function<void(const TDrawingFont&)>& apply) {
        return DefaultChooseFont(f, apply);
    };
    menus_.FillDrawingMenu(menu.Text1, menu.Line1);
    host_.AddPictureLayer(&layer_);
    Objects().OnCleared = [this] { ObjectsCleared(); };
    view_->OnPaintOverlay = [this](QPainter& p) { PaintObjects(p); };
    view_->OnPictureRedrawn = [this] { PictureRedrawn(); };
    // As event filter, this object sees the events of the paint box and of the two tool buttons
    // before those widgets handle them.
    box_->installEventFilter(this);
    toolbar_->DrawingTextButton->installEventFilter(this);
    toolbar_->LineButton->installEventFilter(this);

    connect(editor_, &QTextEdit::textChanged, this, &TDrawingCommands::DrawingTextEditChange);
    connect(editor_, &TDrawingTextEdit::Left, this, &TDrawingCommands::DrawingTextEditExit);
    connect(editor_, &TDrawingTextEdit::FinishRequested, this, [this] { box_->setFocus(); });

    const TDrawingMenus& m = menus_;
    connect(m.DrawingTextPopup, &QMenu::aboutToShow, this,
            &TDrawingCommands::DrawingTextPopupPopup);
    connect(m.LinePopupMenu, &QMenu::aboutToShow, this, &TDrawingCommands::LinePopupMenuPopup);
    connect(m.Font2, &QAction::triggered, this, &TDrawingCommands::Font2Click);
    connect(m.DrawingTextColorItem, &QAction::triggered, this,
            [this] { DrawingTextColorItemClick(false); });
    connect(m.DrawingLineColorItem, &QAction::triggered, this,
            [this] { DrawingTextColorItemClick(true); });
    connect(m.LeftAlign, &QAction::triggered, this, [this] { AlignClick(TTextAlign::Left); });
    connect(m.CenterAlign, &QAction::triggered, this, [this] { AlignClick(TTextAlign::Center); });
    connect(m.RightAlign, &QAction::triggered, this, [this] { AlignClick(TTextAlign::Right); });
    connect(m.TransparentItem, &QAction::triggered, this, &TDrawingCommands::TransparentItemClick);
    connect(m.TextBackgroundColorItem, &QAction::triggered, this,
            &TDrawingCommands::TextBackgroundColorItemClick);
    // The popups for boxes and lines each have their own copy of this item. The handler gets the
    // one clicked, because only that one has already changed its check, and sets the other to
    // match.
    for (QAction* a : {m.AnchorToGraph, m.AnchortoGraph2})
        connect(a, &QAction::triggered, this, [this, a] { AnchorToGraphClick(a); });
    for (QAction* a : {m.ShowInAllGraphTypes, m.ShowInAllGraphTypes2})
        connect(a, &QAction::triggered, this, [this, a] { ShowInAllGraphTypesClick(a); });
    connect(m.Thin1, &QAction::triggered, this, [this] { LineThicknessClick(false); });
    connect(m.Thick1, &QAction::triggered, this, [this] { LineThicknessClick(true); });
    for (QAction* a : {m.NoneArrow, m.LeftEndArrow, m.RightEndArrow, m.BothArrow})
        connect(a, &QAction::triggered, this, [this, a] { LineArrowClick(a); });
    connect(m.AtOtherEnd1, &QAction::triggered, this, &TDrawingCommands::AtOtherEnd1Click);
    connect(m.FindEquation1, &QAction::triggered, this, &TDrawingCommands::FindEquation1Click);
    DrawingTextPopupPopup();
    UpdateMenus();
}

// The work goes before the command objects (it is the older child of the window); its objects
// call nothing while they go, so nothing of theirs needs undoing here.
TDrawingCommands::~TDrawingCommands() = default;

TDrawingObjects& TDrawingCommands::Objects() {
    return host_.Work().Drawings;
}

// One line among the selected objects is enough to enable Find Equation, so a selection of two
// boxes and a line enables it too.
void TDrawingCommands::UpdateMenus() {
    bool lineSelected = false;
    for (TMovableLabel* o : Objects().SelectedObjects()) lineSelected = lineSelected || o->IsLine();
    menus_.FindEquation1->setEnabled(lineSelected);
}

TGraphType TDrawingCommands::ShownType() const {
    return host_.Work().ShownType();
}

// The text popup's item is read for new lines as well. That works because the handlers keep the
// line popup's twin at the same check.
TGraphType TDrawingCommands::NewObjectGraphTypes() const {
    return menus_.ShowInAllGraphTypes->isChecked() ? kAllGraphTypes : ShownType();
}

bool TDrawingCommands::ArrowMode() const {
    return view_->GetMouseMode() == TMouseMode::Arrow;
}

// Everything an object reports reaches the view and the menus; the saved-state comparison
// of the file commands sees every change of the objects themselves.
void TDrawingCommands::Wire(TMovableLabel& o) {
    // A set ViewMapping is also the mark of a wired object: WireAll skips objects that have one.
    o.ViewMapping = [this] { return host_.Mapping(); };
    // Only where the object was and is now is painted again: a drag copies a little of the
    // picture per step, however large the view.
    o.OnRepaint = [this, last = QRect()](TMovableLabel& object) mutable {
        // Room for glyphs that reach past their advance (italics).
        const int m = object.IsLine() ? 2 : 2 + object.Font().PixelSize / 3;
        // A box with a 12 pixel font gets a margin of 2 + 12 / 3 = 6 pixels on each side, a line
        // gets 2. A hidden object gives an empty rectangle, so the union is just its old place,
        // which is thereby wiped.
        const QRect now = object.Visible() ? object.BoundsRect().adjusted(-m, -m, m, m) : QRect();
        box_->update(last.united(now));
        // The rectangle is kept inside the callback, one for each object. Without it the place the
        // object has left would not be painted again.
        last = now;
    };
    o.OnChanged = [this](TMovableLabel&) { Changed(); };
    o.OnSelectionChanged = [this](TMovableLabel&) { SelectionChanged(); };
    o.OnDrag = [this](TMovableLabel& dragged, int32_t dx, int32_t dy) { OnDrag(dragged, dx, dy); };
}

// Can be called at every redraw: wired objects are passed over and so keep the rectangle their
// OnRepaint remembers.
void TDrawingCommands::WireAll() {
    for (const auto& o : Objects().Stack()) {
        if (!o->ViewMapping) Wire(*o);
    }
}

// Asks for the whole box to be painted again, unlike OnRepaint, which covers one object's old and
// new place. The graph picture itself is not redrawn for this.
void TDrawingCommands::Changed() {
    box_->update();
}

// Objects opened from a file are wired here, at the first picture after they came.
void TDrawingCommands::PictureRedrawn() {
    // Wiring comes first, so that new objects already have their mapping and callbacks when they
    // are shown, deselected and placed.
    WireAll();
    Objects().ShowGraphType(ShownType());
    // Keys and menu commands act on the selection: a hidden object must not be part of it.
    for (const auto& o : Objects().Stack()) {
        if (!o->Visible() && o->Selected()) o->SetSelected(false);
    }
    // Placing comes before the editor is moved below, since the editor is laid over the box's new
    // bounds.
    Objects().PlaceAll();
    if (editing_ && !editing_->Visible()) box_->setFocus();  // its graph type went: done
    if (editing_ && editor_->isVisible()) editor_->PlaceOver(editing_->BoundsRect());
}

void TDrawingCommands::PaintObjects(QPainter& painter) {
    TKxDraw surface(painter);
    // Smooth curves reach the objects over the picture as they reach the picture itself.
    surface.SetSmooth(host_.SmoothCurves());
    Objects().PaintAll(surface, painter);
}

// Called when the collection has been cleared, so the pointers are dropped without touching what
// they pointed at. editing_ is cleared before the editor is hidden: should hiding it report that
// the editor was left, DrawingTextEditExit finds no box and returns. The click focus that
// EditTextBox took away must therefore be given back here.
void TDrawingCommands::ObjectsCleared() {
    current_ = nullptr;
    dragged_ = nullptr;
    if (editing_) {
        editing_ = nullptr;
        editor_->hide();
        box_->setFocusPolicy(Qt::ClickFocus);
    }
    SelectionChanged();
}

// The object is about to go: nothing may point at it any more.
void TDrawingCommands::Forget(const TMovableLabel* object) {
    // Goes through SetCurrentObject rather than a plain assignment, so that the popup items stop
    // following the object too.
    if (current_ == object) SetCurrentObject(nullptr);
    if (dragged_ == object) dragged_ = nullptr;
    if (editing_ == object) editing_ = nullptr;
}

// Both popups are refreshed at once, because the Drawing menu shows the same actions without
// opening the popups and so without their aboutToShow. For a box the first call sets the checks of
// both menus and the second only disables At Other End; for a line the second call has the last
// word.
void TDrawingCommands::SetCurrentObject(TMovableLabel* object) {
    current_ = object;
    DrawingTextPopupPopup();
    LinePopupMenuPopup();
}

void TDrawingCommands::SelectionChanged() {
    UpdateMenus();
    box_->update();
}

// ---- creating and editing

TMovableLabel& TDrawingCommands::CreateTextBox(QPoint at) {
    // The tool makes one object each time it is chosen: the mode goes back to Arrow before the box
    // exists.
    view_->SetMouseMode(TMouseMode::Arrow);
    TMovableLabel& box = Objects().AddTextBox();
    Wire(box);
    box.GraphTypes = NewObjectGraphTypes();
    // A press at y = 100 puts the top of the box at y = 92.
    box.SetPosition(at.x(), at.y() - kNewBoxLift);
    box.SetFont(dialogFont_);
    // The placeholder gives the box a text while it is set up. The editor is emptied at the end of
    // this method, and a box still empty when the editor is left is deleted by
    // DrawingTextEditExit.
    box.SetText("#");
    box.SetFontColor(defaultTextColor_);
    box.SetColor(defaultTextBackground_);
    box.StoreWorldPosition();
    // The menu checks serve as the defaults for new boxes. They have to be read before
    // EditTextBox, which makes this box current and sets the checks from it.
    box.PWRAnchorToGraph = menus_.AnchorToGraph->isChecked();
    box.SetTransparent(menus_.TransparentItem->isChecked());
    box.SetAlignment(menus_.RightAlign->isChecked()    ? TTextAlign::Right
                     : menus_.CenterAlign->isChecked() ? TTextAlign::Center
                                                       : TTextAlign::Left);
    // The box must be complete by now, since the editor copies its font, alignment, text and
    // colours from it.
    EditTextBox(box);
    editor_->SetBoxText("");  // the user types into an empty box
    return box;
}

TDrawingLine& TDrawingCommands::CreateLine(QPoint at) {
    view_->SetMouseMode(TMouseMode::Arrow);
    TDrawingLine& line = Objects().AddLine();
    Wire(line);
    line.SetTransparent(true);
    line.SetColor(host_.Work().Window.BackgroundColor);
    line.SetFontColor(defaultLineColor_);
    // The checks of the line popup are the defaults for new lines, just as the text popup's are
    // for boxes.
    line.SetPenWidth(menus_.Thick1->isChecked() ? 2 : 1);
    // Arrows is the number of heads. At Left End and At Right End both give 1 here, because the
    // direction of the line is not known until it has been drawn.
    line.Arrows = menus_.NoneArrow->isChecked() ? 0 : menus_.BothArrow->isChecked() ? 2 : 1;
    line.PWRAnchorToGraph = menus_.AnchortoGraph2->isChecked();
    line.GraphTypes = NewObjectGraphTypes();
    Objects().DeselectAll();
    // Both ends start at the press, so the line has no length until the pointer moves.
    line.SetEnd(1, at);
    line.SetEnd(2, at);
    line.StoreWorldPosition();
    // End 1 follows the pointer while the button is down, so a single head sits where the
    // button is let go.
    line.GrabbedEnd = 1;
    // From here on the new line counts as the object under the held button, as if the user had
    // pressed on an existing one. The offset given to BeginDrag is the press measured from the top
    // left corner of the line's bounds.
    dragged_ = &line;
    line.BeginDrag(at - line.BoundsRect().topLeft());
    line.SetSelected(true);
    return line;
}

void TDrawingCommands::DrawingTextDblClick(TMovableLabel& box) {
    EditTextBox(box);
}

// Opens the editor over the box and makes the box both current and the only selected object. The
// editing state lasts until DrawingTextEditExit, which resets Editing and PointerFree and restores
// the focus policy.
void TDrawingCommands::EditTextBox(TMovableLabel& box) {
    box.Editing = true;
    editing_ = &box;
    SetCurrentObject(&box);
    Objects().DeselectAll();
    box.SetSelected(true);
    // The press that led here may have started a drag. It is ended, or the box could move away
    // under the open editor.
    if (dragged_ == &box) dragged_ = nullptr;
    box.EndDrag();
    box.PointerFree = true;
    // editing_ is already set, so without the blocker each step of filling the editor could run
    // DrawingTextEditChange and write an unfinished text back into the box.
    const QSignalBlocker quiet(editor_);
    editor_->SetBoxFont(box.Font());
    editor_->SetBoxAlignment(box.Alignment());
    editor_->SetBoxText(box.Text());
    editor_->SetFontColor(box.FontColor());
    // For a transparent box the editor takes the window's background colour, so that it blends in
    // with the graph.
    editor_->SetBackground(box.Transparent() ? host_.Work().Window.BackgroundColor : box.Color());
    editor_->PlaceOver(box.BoundsRect());
    editor_->moveCursor(QTextCursor::End);
    // Presses on the view no longer take the focus by themselves: a press on an object must
    // leave the editor open, a press elsewhere gives the view the focus explicitly.
    box_->setFocusPolicy(Qt::NoFocus);
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
}

// Each edit goes straight into the box, whose bounds may change with the text, so the editor is
// laid over them again.
void TDrawingCommands::DrawingTextEditChange() {
    if (!editing_) return;
    editing_->SetText(editor_->BoxText());
    editor_->PlaceOver(editing_->BoundsRect());
    Changed();
}

// Closes the editing and keeps or deletes the box. editing_ is cleared first, because hiding the
// editor and moving the focus below can bring the same signal again; the second call then stops at
// the test above.
void TDrawingCommands::DrawingTextEditExit() {
    if (!editing_) return;
    TMovableLabel* box = editing_;
    editing_ = nullptr;
    box->SetText(editor_->BoxText());
    box_->setFocusPolicy(Qt::ClickFocus);
    // An empty box could not be seen or found again, so it is deleted. Forget comes before Delete
    // so that no member is left pointing at a destroyed object. The call after it clears the
    // current object even if that was another one.
    if (box->Text().empty()) {
        Forget(box);
        Objects().Delete(box);
        SetCurrentObject(nullptr);
        SelectionChanged();
    } else {
        box->Editing = false;
        box->PointerFree = false;
    }
    editor_->hide();
    box_->setFocus();
    Changed();
}

// ---- the popup commands

bool TDrawingCommands::DefaultChooseColor(TColor& color, const TColor* customFirst) {
    // Qt shares the custom colours among all colour dialogs of the program, so this entry stays
    // there after the dialog closes, even when it is cancelled.
    if (customFirst) QColorDialog::setCustomColor(0, ToQColor(*customFirst));
    const QColor chosen =
        QColorDialog::getColor(ToQColor(color), host_.DialogParent(), QStringLiteral("Color"));
    // A cancelled dialog gives an invalid colour; the caller's value is then left as it was.
    if (!chosen.isValid()) return false;
    color = FromQColor(chosen);
    return true;
}

bool TDrawingCommands::DefaultChooseFont(TDrawingFont& font,
                                         const std::function<void(const TDrawingFont&)>& apply) {
    // The dialog lists the families the machine has: it shows the one the name resolves to,
    // and the name stays as it was unless another family is chosen.
    QFont initial = ToQFont(font);
    const QString resolved = QFontInfo(initial).family();
    initial.setFamily(resolved);
    const std::string given = font.Family;
    // Both Apply and OK pass through this conversion. If the font names a family this machine
    // lacks and only the size is changed, the box keeps the missing name and not that of the
    // substitute.
    const auto chosen = [resolved, given](const QFont& q) {
        TDrawingFont f = DrawingFontOf(q);
        if (q.family() == resolved) f.Family = given;
        return f;
    };
    QFontDialog dialog(initial, host_.DialogParent());
    dialog.setObjectName("FontDialog");
    // The button box looked up below exists only in Qt's own dialog, not in the platform's.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* applyButton = buttons->addButton(QDialogButtonBox::Apply);
        applyButton->setObjectName("ApplyBtn");
        // The captured references stay valid because exec keeps this function on the stack for as
        // long as the button can be clicked.
        connect(applyButton, &QPushButton::clicked, &dialog,
                [&dialog, &apply, &chosen] { apply(chosen(dialog.currentFont())); });
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    font = chosen(dialog.selectedFont());
    return true;
}

// The Apply button and OK end in the same method. A font already applied stays when the dialog is
// cancelled afterwards.
void TDrawingCommands::Font2Click() {
    TDrawingFont font = current_ ? current_->Font() : dialogFont_;
    if (ChooseFont(font, [this](const TDrawingFont& f) { FontDialogApply(f); }))
        FontDialogApply(font);
}

// The font is also remembered for the next new box. Selected lines are skipped, and an open editor
// is changed along with its box.
void TDrawingCommands::FontDialogApply(const TDrawingFont& font) {
    dialogFont_ = font;
    for (TMovableLabel* o : Objects().SelectedObjects()) {
        if (!o->IsLine()) o->SetFont(font);
    }
    if (editing_ && editor_->isVisible()) {
        editor_->SetBoxFont(font);
        editor_->PlaceOver(editing_->BoundsRect());
    }
    Changed();
}

// The kinds of object at hand decide which defaults change; lineItem counts only for the starting
// colour and when there is no object. With a box current and a box and a line selected, choosing
// red makes both defaults red and then colours both selected objects.
void TDrawingCommands::DrawingTextColorItemClick(bool lineItem) {
    TColor color =
        current_ ? current_->FontColor() : (lineItem ? defaultLineColor_ : defaultTextColor_);
    if (!ChooseColor(color, nullptr)) return;
    const std::vector<TMovableLabel*> selected = Objects().SelectedObjects();
    bool boxes = current_ && !current_->IsLine(), lines = current_ && current_->IsLine();
    for (TMovableLabel* o : selected) {
        boxes = boxes || !o->IsLine();
        lines = lines || o->IsLine();
    }
    // Nothing to go by: the menu the item belongs to decides, so that a colour can be chosen
    // before the first object is drawn.
    if (!current_ && selected.empty()) {
        boxes = !lineItem;
        lines = lineItem;
    }
    if (boxes) defaultTextColor_ = color;
    if (lines) defaultLineColor_ = color;
    for (TMovableLabel* o : selected) {
        o->SetFontColor(o->IsLine() ? defaultLineColor_ : defaultTextColor_);
    }
    if (editing_ && editor_->isVisible()) editor_->SetFontColor(defaultTextColor_);
    Changed();
}

// Without a current object the text items keep their checks, which are then the defaults for the
// next box. The lines after the test run in either case.
void TDrawingCommands::DrawingTextPopupPopup() {
    const TDrawingMenus& m = menus_;
    if (current_) {
        m.AnchorToGraph->setChecked(current_->PWRAnchorToGraph);
        m.LeftAlign->setChecked(current_->Alignment() == TTextAlign::Left);
        m.CenterAlign->setChecked(current_->Alignment() == TTextAlign::Center);
        m.RightAlign->setChecked(current_->Alignment() == TTextAlign::Right);
        m.TransparentItem->setChecked(current_->Transparent());
        m.ShowInAllGraphTypes->setChecked(current_->GraphTypes == kAllGraphTypes);
    }
    // A transparent box shows no background, so its colour can't be chosen.
    m.TextBackgroundColorItem->setEnabled(!m.TransparentItem->isChecked());
    m.AnchortoGraph2->setChecked(m.AnchorToGraph->isChecked());
    m.ShowInAllGraphTypes2->setChecked(m.ShowInAllGraphTypes->isChecked());
}

void TDrawingCommands::AlignClick(TTextAlign alignment) {
    if (current_) current_->SetAlignment(alignment);
    // Both pointers are null when nothing is current or edited and then compare equal, hence the
    // second test.
    if (editing_ == current_ && editing_) editor_->SetBoxAlignment(alignment);
    Changed();
}

// Qt changes the check before it sends triggered, so the item already holds the new state.
void TDrawingCommands::TransparentItemClick() {
    const bool transparent = menus_.TransparentItem->isChecked();
    if (current_) current_->SetTransparent(transparent);
    menus_.TextBackgroundColorItem->setEnabled(!transparent);
    Changed();
}

void TDrawingCommands::TextBackgroundColorItemClick() {
    TColor color = current_ ? current_->Color() : defaultTextBackground_;
    const TColor graphBackground = host_.Work().Window.BackgroundColor;
    if (!ChooseColor(color, &graphBackground)) return;
    // Kept for later boxes too, whether or not one is current now.
    defaultTextBackground_ = color;
    if (current_) current_->SetColor(color);
    Changed();
}

// Applies to every selected object, boxes and lines alike. setChecked does not send triggered, so
// setting both items can't call this handler again.
void TDrawingCommands::AnchorToGraphClick(QAction* source) {
    const bool anchored = source->isChecked();
    for (TMovableLabel* o : Objects().SelectedObjects()) o->PWRAnchorToGraph = anchored;
    menus_.AnchorToGraph->setChecked(anchored);
    menus_.AnchortoGraph2->setChecked(anchored);
    Changed();
}

// Switched off, it ties the selected objects to the graph type shown now, so they stay in sight
// and disappear only when another type is shown.
void TDrawingCommands::ShowInAllGraphTypesClick(QAction* source) {
    const bool all = source->isChecked();
    for (TMovableLabel* o : Objects().SelectedObjects())
        o->GraphTypes = all ? kAllGraphTypes : ShownType();
    menus_.ShowInAllGraphTypes->setChecked(all);
    menus_.ShowInAllGraphTypes2->setChecked(all);
    Changed();
}

void TDrawingCommands::LineThicknessClick(bool thick) {
    (thick ? menus_.Thick1 : menus_.Thin1)->setChecked(true);
    for (TMovableLabel* o : Objects().SelectedObjects()) {
        if (TDrawingLine* line = AsLine(o)) line->SetPenWidth(thick ? 2 : 1);
    }
    // Sets the checks from the current line again, which need not be among the selected ones.
    LinePopupMenuPopup();
    Changed();
}

void TDrawingCommands::LineArrowClick(QAction* chosen) {
    const TDrawingMenus& m = menus_;
    chosen->setChecked(true);
    // Left and right both mean one head. With end 1 at x = 1 and end 2 at x = 4, At Right End
    // exchanges the ends, which puts end 1 and its head at 4. A vertical line has equal x values
    // and is not turned.
    const uint8_t arrows = chosen == m.NoneArrow ? 0 : chosen == m.BothArrow ? 2 : 1;
    for (TMovableLabel* o : Objects().SelectedObjects()) {
        TDrawingLine* line = AsLine(o);
        if (!line) continue;
        line->Arrows = arrows;
        // The one head is drawn at end 1: turn the line so that end 1 is the end chosen.
        if ((chosen == m.RightEndArrow && line->WorldX1 < line->WorldX2) ||
            (chosen == m.LeftEndArrow && line->WorldX1 > line->WorldX2))
            line->ExchangeEnds();
    }
    LinePopupMenuPopup();
    Changed();
}

// A single head sits at end 1, so exchanging the ends moves it to the other side.
void TDrawingCommands::AtOtherEnd1Click() {
    for (TMovableLabel* o : Objects().SelectedObjects()) {
        if (TDrawingLine* line = AsLine(o)) line->ExchangeEnds();
    }
    LinePopupMenuPopup();
    Changed();
}

// Shows the state of the current line. When that is not a line, the checks stay as they are and
// serve as defaults for CreateLine.
void TDrawingCommands::LinePopupMenuPopup() {
    const TDrawingMenus& m = menus_;
    TDrawingLine* line = AsLine(current_);
    if (!line) {
        m.AtOtherEnd1->setEnabled(false);
        return;
    }
    m.NoneArrow->setChecked(line->Arrows == 0);
    m.BothArrow->setChecked(line->Arrows == 2);
    // The side is not stored but follows from the ends: end 1 at x = -3 and end 2 at x = 2 checks
    // At Left End. Equal x values count as right.
    if (line->Arrows == 1) {
        (line->WorldX1 < line->WorldX2 ? m.LeftEndArrow : m.RightEndArrow)->setChecked(true);
    }
    (line->PenWidth() == 2 ? m.Thick1 : m.Thin1)->setChecked(true);
    m.AtOtherEnd1->setEnabled(line->Arrows == 1);
    m.AnchortoGraph2->setChecked(line->PWRAnchorToGraph);
    m.ShowInAllGraphTypes2->setChecked(line->GraphTypes == kAllGraphTypes);
    // The text popup's twins are set as well, since new objects of either kind take their graph
    // types from there.
    m.AnchorToGraph->setChecked(line->PWRAnchorToGraph);
    m.ShowInAllGraphTypes->setChecked(line->GraphTypes == kAllGraphTypes);
}

// Each equation found is handed to the host as text. When FindEquations reports failure, the
// message about vertical lines is shown. Visibility is then set again for the graph type shown
// after that.
void TDrawingCommands::FindEquation1Click() {
    const bool done =
        FindEquations(Objects(), [this](const std::string& text) { host_.GraphEquation(text); });
    if (!done) host_.ShowError(QString::fromLatin1(kVerticalLineMessage), hcDrawnLines);
    Objects().ShowGraphType(ShownType());
    Changed();
}
