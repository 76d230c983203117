/*
 * Draws the graph lines and turns mouse and keyboard input on the list into signals. The delegate
 * reads text, colour and error state from the model at each paint and asks a callback for the
 * graph type, so it keeps no copy that could become stale. The list reports a chosen line through
 * LineClicked and typed text through CharTyped. SetSelectedIndex emits neither, so a handler of
 * these signals can move the selection without being called again.
 */
#include "graph_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "color_value.h"
#include "graph_lines.h"

void TGraphLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const int row = index.row();
    if (row < 0 || row >= model_->Count()) return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    QColor text = pal.color(QPalette::Text);
    if (selected) {
        // A selected line uses the highlight colours instead, so its graph colour and any grey are
        // not visible while it is selected.
        text = pal.color(QPalette::HighlightedText);
    } else if (const TGraphInfo* g = model_->Graph(row)) {
        text = g->Visible && g->ErrorPos == -1 ? ToQColor(g->Color)
                                               : pal.color(QPalette::Disabled, QPalette::Text);
    }
    painter->save();
    painter->fillRect(option.rect,
                      selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    QString line = QString::fromStdString(model_->Text(row));
    if (graphType_() == kParametricGraph) {
        const TGraphInfo* g = model_->Graph(row);
        // The last line is the blank one for new graphs; without this case it would read "X=, Y=".
        const bool last = row == model_->Count() - 1;
        line = last ? QString()
                    : QStringLiteral("X=") + line + QStringLiteral(", Y=") +
                          QString::fromStdString(g ? g->YText : std::string());
    }
    painter->setFont(option.font);
    painter->setPen(text);
    painter->drawText(option.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, line);
    painter->restore();
}

// The height is fixed whatever the font, which also meets the promise of equal sizes made by
// setUniformItemSizes.
QSize TGraphLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TGraphListBox::kItemHeight);
}

TGraphListBox::TGraphListBox(TGraphListModel* model, std::function<int()> graphType,
                             QWidget* parent)
    : QListView(parent), model_(model) {
    setObjectName("GraphExpressionListBox");
    setModel(model);
    // The view does not take ownership of a delegate, so the list is passed as its parent to have
    // it deleted along with the list.
    setItemDelegate(new TGraphLineDelegate(model, std::move(graphType), this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::ClickFocus);  // reached by clicking, not by Tab
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f = font();
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);
    connect(this, &QListView::clicked, this, [this] { emit LineClicked(); });
}

int TGraphListBox::SelectedIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// An index outside the model, such as -1, clears the selection.
void TGraphListBox::SetSelectedIndex(int index) {
    if (index < 0 || index >= model_->Count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex at = model_->index(index);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    scrollTo(at);
}

void TGraphListBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Text typed without Ctrl or Alt is handed on and does not reach the base class, whose
    // keyboard search would move the selection.
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit CharTyped(text);
        return;
    }
    // Keys that move the selection (Home, End, Page Up/Down) choose a line as a click does,
    // so the entry always shows the selected line.
    const int before = SelectedIndex();
    // The base class moves the selection during this call, so before has to be read first and
    // compared afterwards; a key that leaves the line as it was emits nothing.
    QListView::keyPressEvent(event);
    // Ctrl+Space would leave no line selected: the loaded line stays chosen.
    if (SelectedIndex() < 0 && before >= 0) SetSelectedIndex(before);
    if (SelectedIndex() >= 0 && SelectedIndex() != before) emit LineClicked();
}

void TGraphListBox::mousePressEvent(QMouseEvent* event) {
    // A press below the last line would clear the selection; the entry would then commit its
    // text into whichever line gets selected next.
    if (!indexAt(event->position().toPoint()).isValid()) {
        // The focus is still taken, so that typing after such a press arrives as CharTyped.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void TGraphListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    emit FocusLost();
}
