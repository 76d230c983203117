/*
 * Keeps the entry fields, the colour button and the visible box in step with one line of the graph
 * list. loadedIndex_ names the line whose content the fields hold: CommitGraphEntry writes the
 * fields into a line and parses it, LoadGraphEntry fills them from the selected line. A handler
 * that moves to another line has to commit before it loads, since loading overwrites what was
 * typed. New graphs are typed on a blank last line, and filling it adds the next one. Picture and
 * menu changes are announced through the work, status text and redraw control go through the host.
 */
#include "graph_entry.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include "color_button.h"
#include "color_value.h"
#include "entry_panel.h"
#include "graph_colors.h"
#include "graph_list_box.h"

namespace {

std::string TextOf(const QLineEdit* e) {
    return e->text().toStdString();
}

// True when an enabled menu command of the window owns this key, so the edit must not take it.
bool IsMenuShortcut(QWidget* widget, QKeyEvent* event) {
    // Ctrl+C copies the field's selected text; only without a selection is it Copy Graph.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    // Returning false here lets the edit handle the key itself, even though an enabled action may
    // have the same shortcut.
    if (event->matches(QKeySequence::Copy) && edit && edit->hasSelectedText()) return false;
    // The pressed key becomes a one-chord sequence including its modifiers, so an action whose
    // shortcut has several chords does not match.
    const QKeySequence pressed(event->keyCombination());
    for (QAction* action : widget->window()->findChildren<QAction*>())
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
            return true;
    return false;
}

}  // namespace

TGraphEntry::TGraphEntry(IGraphEntryHost* host, TWork& work, TGraphListBox* list,
                         TExpressionEntryPanel* panel, QObject* parent)
    : QObject(parent),
      host_(host),
      work_(work),
      model_(&work.ShownLines()),
      list_(list),
      panel_(panel),
      lastParametricField_(panel->ParXEdit) {
    // The fields, both buttons and the list share one filter, so Up, Down and Delete reach
    // FuncEntryFieldKeyDown whichever of them has the focus.
    for (QObject* o :
         {static_cast<QObject*>(panel->FuncEntryField), static_cast<QObject*>(panel->ParXEdit),
          static_cast<QObject*>(panel->ParYEdit),
          static_cast<QObject*>(panel->GraphVisibleCheckBox),
          static_cast<QObject*>(panel->GraphColorButton), static_cast<QObject*>(list)})
        o->installEventFilter(this);
    connect(list, &TGraphListBox::LineClicked, this, &TGraphEntry::GraphExpressionListBoxClick);
    connect(list, &TGraphListBox::CharTyped, this, &TGraphEntry::GraphExpressionListBoxKeyPress);
    connect(list, &TGraphListBox::FocusLost, this, &TGraphEntry::GraphExpressionListBoxExit);
    connect(panel->GraphColorButton, &QPushButton::clicked, this,
            &TGraphEntry::GraphColorButtonClick);
    // clicked is emitted for the user's clicks but not by setChecked or toggle, so LoadGraphEntry
    // can set the box without starting a commit.
    connect(panel->GraphVisibleCheckBox, &QCheckBox::clicked, this,
            [this] { GraphVisibleCheckBoxClick(false); });
}

// In parametric mode this is the field that had the focus last, as noted by ParEditEnter, so
// returning the focus does not throw the user from Y back to X.
QLineEdit* TGraphEntry::EntryField() const {
    return GraphType() == kParametricGraph ? lastParametricField_ : panel_->FuncEntryField;
}

// The list may have no selection while the fields still hold a line; loadedIndex_ then says where
// their text belongs.
int TGraphEntry::SelectedOrLoaded() const {
    const int sel = list_->SelectedIndex();
    return sel >= 0 ? sel : loadedIndex_;
}

// A blank line owns a TGraphInfo too, so its colour is set before anything is typed on it.
void TGraphEntry::AppendBlankLine(TColor color) {
    auto graph = std::make_unique<TGraphInfo>();
    graph->Color = color;
    model_->Append(TGraphLine{std::string(), std::move(graph)});
}

// Stores the fields, colour and visibility in line i. An index outside the list counts as success
// and changes nothing. The line count may grow by one (the blank last line was filled) or shrink
// by one (an inner line was emptied), so callers must check their indices again afterwards.
bool TGraphEntry::CommitGraphEntry(int i) {
    if (i < 0 || i >= model_->Count()) return true;
    bool isNew = false;
    if (!model_->Graph(i)) {
        model_->SetGraph(i, std::make_unique<TGraphInfo>());
        isNew = true;
    }
    TGraphInfo* g = model_->Graph(i);
    bool changed, empty;
    if (GraphType() == kParametricGraph) {
        // The old texts are copied before they are overwritten, because changed decides below
        // about parsing, redrawing and the result.
        const std::string oldX = model_->Text(i), oldY = g->YText;
        model_->SetText(i, TextOf(panel_->ParXEdit));
        g->YText = TextOf(panel_->ParYEdit);
        changed = isNew || oldX != model_->Text(i) || oldY != g->YText;
        empty = IsBlankGraphLine(model_->Text(i), g->YText);
    } else {
        const std::string old = model_->Text(i);
        model_->SetText(i, TextOf(panel_->FuncEntryField));
        changed = isNew || old != model_->Text(i);
        empty = IsBlankGraphText(model_->Text(i));
    }
    const bool last = i == model_->Count() - 1;
    if (last && !empty) AppendBlankLine(BlankLineColor(g->Color, work_.Window.BackgroundColor));

    bool result = true;
    bool deleted = false;
    if (empty && !last) {
        list_->SetSelectedIndex(i);
        DeleteGraph(i);
        deleted = true;
    } else if (!(last && empty) && (!g->Expr || changed)) {
        const bool parsed =
            ParseGraph(*g, model_->Text(i), GraphType(), g->YText, TWork::Language());
        // Unchanged text that fails again still returns true. The first commit of a faulty text
        // holds the user on the line, a second one with the same text lets them leave it.
        result = parsed || !changed;
    }

    // After a deletion, index i holds the line that moved up. DeleteGraph has loaded it into the
    // button and the box, so the assignments below give it its own colour and visibility again.
    if (i < model_->Count()) {
        TGraphInfo* now = model_->Graph(i);
        const TColor oldColor = now->Color;
        const bool oldVisible = now->Visible;
        now->Color = currentGraphColor_;
        now->Visible = panel_->GraphVisibleCheckBox->isChecked();
        model_->LineChanged(i);
        const bool attributes = oldColor != now->Color || oldVisible != now->Visible;
        // A deleted line was drawn again by DeleteGraph already.
        if ((changed && !deleted) || (attributes && !empty)) work_.Changed(wcPicture);
    }
    return result;
}

// Fills the fields from the selected line and makes it the loaded one. Text in the fields that was
// not committed is lost.
void TGraphEntry::LoadGraphEntry() {
    int i = list_->SelectedIndex();
    // Without a selection the previously loaded line is taken, limited to the list: loadedIndex_ 5
    // with 3 lines gives 2. The blank line is appended first because clamp needs an upper bound
    // that is not below 0.
    if (i < 0) {
        if (model_->Count() == 0) AppendBlankLine(kColorRed);
        i = std::clamp(loadedIndex_, 0, model_->Count() - 1);
        list_->SetSelectedIndex(i);
    }
    if (!model_->Graph(i)) model_->SetGraph(i, std::make_unique<TGraphInfo>());
    const TGraphInfo* g = model_->Graph(i);
    const QString text = QString::fromStdString(model_->Text(i));
    if (GraphType() == kParametricGraph) {
        panel_->ParXEdit->setText(text);
        panel_->ParYEdit->setText(QString::fromStdString(g->YText));
    } else {
        panel_->FuncEntryField->setText(text);
    }
    currentGraphColor_ = g->Color;
    ShowGraphColor();
    panel_->GraphVisibleCheckBox->setChecked(g->Visible);
    host_->ShowStatus(QString::fromStdString(g->ErrorText));
    // An ErrorPos of -1 means no error. Otherwise the cursor goes to the faulty place, in
    // parametric mode in the field that ErrorInY names.
    if (g->ErrorPos != -1) {
        QLineEdit* field = panel_->FuncEntryField;
        if (GraphType() == kParametricGraph)
            field = g->ErrorInY ? panel_->ParYEdit : panel_->ParXEdit;
        field->setFocus();
        field->deselect();
        field->setCursorPosition(g->ErrorPos);
    }
    // The next commit from the list writes to this index, so it may change only once the fields
    // hold that line.
    loadedIndex_ = i;
    work_.Changed(wcMenus);
}

// Shows currentGraphColor_ without storing it; a line takes the colour over at its next commit.
void TGraphEntry::ShowGraphColor() {
    panel_->GraphColorButton->SetColor(currentGraphColor_);
    for (QLineEdit* e : {panel_->FuncEntryField, panel_->ParXEdit, panel_->ParYEdit}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, ToQColor(currentGraphColor_));
        e->setPalette(p);
    }
}

// Removes the line without committing the fields, which are then reloaded from the new selection.
// The list is never left empty: removing the only line appends a red blank one.
void TGraphEntry::DeleteGraph(int i) {
    if (i < 0 || i >= model_->Count()) return;
    const int remembered = list_->SelectedIndex();
    model_->Remove(i);
    if (model_->Count() == 0) AppendBlankLine(kColorRed);
    const int sel = std::min(remembered, model_->Count() - 1);
    list_->SetSelectedIndex(sel);
    if (sel >= 0) panel_->FuncEntryField->setText(QString::fromStdString(model_->Text(sel)));
    LoadGraphEntry();
    work_.Changed(wcPicture);
}

void TGraphEntry::SetGraphType(TGraphType t) {
    if (t > kPolarGraph) return;
    host_->GraphTypeShown(t);
    panel_->ExpressionEntryNotebook->setCurrentIndex(t == kParametricGraph
                                                         ? TExpressionEntryPanel::kParametricPage
                                                         : TExpressionEntryPanel::kFunctionPage);
    // From here on GraphType() and model_ refer to the new type, so the code below works on its
    // lines.
    work_.ShowType(t);

    if (model_->Count() == 0 || !model_->Text(model_->Count() - 1).empty())
        AppendBlankLine(kColorRed);
    // The old index counted lines of the previous type. Left as it was, the next commit would
    // write the cleared fields into an unrelated line.
    loadedIndex_ = model_->Count() - 1;
    list_->SetSelectedIndex(loadedIndex_);

    if (t == kParametricGraph) {
        panel_->ParXEdit->clear();
        panel_->ParYEdit->clear();
    } else {
        panel_->FuncEntryField->clear();
        panel_->FuncGraphTypeLabel->setText(t == kPolarGraph ? QStringLiteral("R(t)=")
                                                             : QStringLiteral("Y(x)="));
        panel_->FuncGraphTypeLabel->adjustSize();
        panel_->Arrange();
    }
    if (host_->WindowShown())
        (t == kParametricGraph ? panel_->ParXEdit : panel_->FuncEntryField)->setFocus();

    // Both vectors have one entry per line in list order; a line without a graph counts as red
    // with an empty Y text.
    std::vector<TColor> colors;
    std::vector<bool> blank;
    for (int i = 0; i < model_->Count(); ++i) {
        colors.push_back(model_->Graph(i) ? model_->Graph(i)->Color : kColorRed);
        blank.push_back(
            IsBlankGraphLine(model_->Text(i), model_->Graph(i) ? model_->Graph(i)->YText : ""));
    }
    currentGraphColor_ = TypeSwitchColor(colors, blank);
    ShowGraphColor();
    // The check box still shows the last graph of the old type; a new graph typed here must
    // not take that over.
    const TGraphInfo* selected = model_->Graph(loadedIndex_);
    panel_->GraphVisibleCheckBox->setChecked(selected ? selected->Visible : true);
    work_.Changed(wcMenus);
    work_.Changed(wcPicture);
}

void TGraphEntry::GraphEquation(const std::string& text) {
    // Switching, committing and entering can each announce a new picture. Redrawing is held until
    // ResumeRedraw, so an early return added in between would leave it suspended.
    host_->SuspendRedraw();
    if (GraphType() != kCartesianGraph) SetGraphType(kCartesianGraph);
    list_->SetSelectedIndex(model_->Count() - 1);
    // Commits the line being edited before the equation takes over the field.
    GraphExpressionListBoxClick();
    // A faulty edit keeps the selection on its line (its text is stored there); the equation
    // still goes on the blank last line instead of over that text.
    if (list_->SelectedIndex() != model_->Count() - 1) {
        list_->SetSelectedIndex(model_->Count() - 1);
        LoadGraphEntry();
    }
    panel_->FuncEntryField->setText(QString::fromStdString(text));
    // Acts as Enter does: the text is committed to the last line, parsed, and followed by a new
    // blank line.
    FuncEntryFieldKeyPress(panel_->FuncEntryField);
    host_->ResumeRedraw();
}

void TGraphEntry::GraphFromEvaluator(const std::string& text, ExprPtr parsed) {
    parsed.reset();  // the graph parses its own text again
    if (GraphType() == kParametricGraph) return;
    panel_->FuncEntryField->setText(QString::fromStdString(text));
    // The result is not needed, as LoadGraphEntry shows the line's error text and position in
    // either case.
    CommitGraphEntry(SelectedOrLoaded());
    list_->SetSelectedIndex(loadedIndex_);
    LoadGraphEntry();
}

void TGraphEntry::FocusEntryField() {
    // Starts at X in parametric mode, unlike EntryField, which returns to the field used last.
    QLineEdit* field = GraphType() == kParametricGraph ? panel_->ParXEdit : panel_->FuncEntryField;
    field->window()->activateWindow();
    field->setFocus();
}

// False lets the key go on to the edit. Both outcomes reload the line, which shows a parse error
// and places the cursor on it.
bool TGraphEntry::FuncEntryFieldKeyPress(QLineEdit*) {
    const int sel = SelectedOrLoaded();
    if (CommitGraphEntry(sel)) {
        host_->ShowStatus(QString());
        list_->SetSelectedIndex(std::min(sel, model_->Count() - 1));
        LoadGraphEntry();
        return true;
    }
    LoadGraphEntry();
    return false;
}

bool TGraphEntry::FuncEntryFieldKeyDown(QObject* sender, int key, Qt::KeyboardModifiers mods) {
    const int sel = list_->SelectedIndex();
    const int last = model_->Count() - 1;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int target = key == Qt::Key_Up ? sel - 1 : sel + 1;
        // Swallowed either way, so the list box never moves its selection by itself.
        if (sel >= 0 && target >= 0 && target <= last) {
            list_->SetSelectedIndex(target);
            GraphExpressionListBoxClick();
        }
        return true;
    }
    if (key != Qt::Key_Delete) return false;
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (field == nullptr) return false;
    // For the single function field the partner is the field itself, so the checks and clearing
    // below serve both modes.
    QLineEdit* partner = field == panel_->ParXEdit   ? panel_->ParYEdit
                         : field == panel_->ParYEdit ? panel_->ParXEdit
                                                     : field;
    // Plain Delete edits text as long as either field has some; with both empty, or with Ctrl
    // held, it removes the graph.
    if (!(mods & Qt::ControlModifier) && !(field->text().isEmpty() && partner->text().isEmpty()))
        return false;
    if (sel >= 0 && sel != last) {
        DeleteGraph(sel);
    } else {
        // The blank last line must stay, so it is emptied and committed instead of removed.
        field->clear();
        partner->clear();
        CommitGraphEntry(sel >= 0 ? sel : last);
        if (list_->SelectedIndex() < 0) list_->SetSelectedIndex(model_->Count() - 1);
    }
    return true;
}

void TGraphEntry::GraphExpressionListBoxClick() {
    const int clicked = list_->SelectedIndex();
    const int before = model_->Count();
    const int committed = loadedIndex_;
    if (!CommitGraphEntry(committed)) {
        list_->SetSelectedIndex(committed);
    } else if (model_->Count() < before && clicked > committed) {
        // The emptied line above was deleted: keep the line the user chose.
        list_->SetSelectedIndex(clicked - 1);
    } else if (clicked >= 0) {
        list_->SetSelectedIndex(clicked);
    }
    LoadGraphEntry();
    EntryField()->setFocus();
}

void TGraphEntry::GraphExpressionListBoxKeyPress(const QString& text) {
    QLineEdit* field = panel_->FuncEntryField;
    if (GraphType() == kParametricGraph) {
        const int sel = list_->SelectedIndex();
        const TGraphInfo* g = sel >= 0 ? model_->Graph(sel) : nullptr;
        // A line with its error in Y continues in the Y field, others in X.
        field = g && g->ErrorInY ? panel_->ParYEdit : panel_->ParXEdit;
    }
    field->setFocus();
    field->setText(field->text() + text);
    field->setCursorPosition(field->text().size());
}

void TGraphEntry::GraphExpressionListBoxExit() {
    if (list_->SelectedIndex() < 0 && model_->Count() > 0) list_->SetSelectedIndex(0);
}

void TGraphEntry::GraphColorButtonClick() {
    panel_->GraphColorButton->SetColor(currentGraphColor_);
    if (panel_->GraphColorButton->ChooseColor()) {
        currentGraphColor_ = panel_->GraphColorButton->Color();
        ShowGraphColor();
    }
    EntryField()->setFocus();
    const int sel = SelectedOrLoaded();
    // Commits even when no colour was chosen, and stores the field's text along with the colour.
    CommitGraphEntry(sel);
    list_->SetSelectedIndex(std::min(sel, model_->Count() - 1));
}

void TGraphEntry::GraphVisibleCheckBoxClick(bool fromMenu) {
    // A click has already switched the box, a menu command has not.
    if (fromMenu) panel_->GraphVisibleCheckBox->toggle();
    EntryField()->setFocus();
    const int sel = SelectedOrLoaded();
    CommitGraphEntry(sel);
    list_->SetSelectedIndex(std::min(sel, model_->Count() - 1));
    work_.Changed(wcMenus);
}

bool TGraphEntry::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Menu shortcuts (Ctrl+A for Cartesian, ...) win over the edit's own keys.
            if (edit && IsMenuShortcut(edit, static_cast<QKeyEvent*>(event))) {
                // Ignoring the override leaves the key to the shortcut handling, and returning
                // true keeps the edit from claiming it.
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (edit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
                return FuncEntryFieldKeyPress(edit);
            if (FuncEntryFieldKeyDown(watched, key->key(), key->modifiers())) return true;
            break;
        }
        case QEvent::FocusIn: {
            if (edit == panel_->ParXEdit || edit == panel_->ParYEdit) ParEditEnter(edit);
            // The entry fields keep their text unselected when tabbed into (the edit would
            // select it all after this filter has run).
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (edit && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason))
                QMetaObject::invokeMethod(edit, &QLineEdit::deselect, Qt::QueuedConnection);
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
