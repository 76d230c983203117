// TDrawingCommands: text boxes and drawn lines on the graph view: the toolbar's Text Box and
// Line tools, selecting, dragging and editing objects, their keys, both popup menus and the
// Drawing menu's Text and Line submenus, the font and colour dialogs, and Find Equation.
// The objects themselves live in the work (TWork::Drawings); they are painted over the
// view's picture, so dragging never draws the graphs again.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "drawing_font.h"
#include "drawing_layer.h"
#include "drawing_menus.h"
#include "graph_color.h"

class ICommandHost;
class QAction;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class TDrawingLine;
class TDrawingObjects;
class TDrawingTextEdit;
class TFocusPaintBox;
class TGraphToolbar;
class TGraphView;
class TMovableLabel;
struct TMainMenu;

class TDrawingCommands : public QObject {
    Q_OBJECT

  public:
    TDrawingCommands(ICommandHost& host, const TMainMenu& menu, TGraphView* view,
                     TFocusPaintBox* box, TGraphToolbar* toolbar, QObject* parent);
    ~TDrawingCommands() override;

    void UpdateMenus();

    TDrawingObjects& Objects();
    TMovableLabel* CurrentObject() const { return current_; }
    const TDrawingMenus& Menus() const { return menus_; }
    TDrawingTextEdit* Editor() const { return editor_; }
    TColor DefaultTextColor() const { return defaultTextColor_; }
    TColor DefaultLineColor() const { return defaultLineColor_; }
    TColor DefaultTextBackground() const { return defaultTextBackground_; }
    const TDrawingFont& DialogFont() const { return dialogFont_; }

    // The dialogs, replaceable by tests. ChooseColor: false when cancelled; customFirst, when
    // set, is offered as the first custom colour. ChooseFont: false when cancelled; apply is
    // called by the dialog's Apply button.
    std::function<bool(TColor& color, const TColor* customFirst)> ChooseColor;
    std::function<bool(TDrawingFont& font, const std::function<void(const TDrawingFont&)>& apply)>
        ChooseFont;

    // The commands (handler names of the window they belong to).
    void DrawingTextMouseDown(TMovableLabel& object, Qt::MouseButton button,
                              Qt::KeyboardModifiers modifiers, const QPoint& globalPos);
    void DrawingTextDblClick(TMovableLabel& box);
    void DrawingTextEditChange();
    void DrawingTextEditExit();
    void DrawingTextButtonMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void LineButtonMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void Font2Click();
    void FontDialogApply(const TDrawingFont& font);
    void DrawingTextColorItemClick(bool lineItem);
    void DrawingTextPopupPopup();
    void AlignClick(TTextAlign alignment);
    void TransparentItemClick();
    void TextBackgroundColorItemClick();
    void AnchorToGraphClick(QAction* source);
    void ShowInAllGraphTypesClick(QAction* source);
    void LineThicknessClick(bool thick);
    void LineArrowClick(QAction* chosen);
    void AtOtherEnd1Click();
    void LinePopupMenuPopup();
    void FindEquation1Click();

    // What the tools make at a press on the view.
    TMovableLabel& CreateTextBox(QPoint at);
    TDrawingLine& CreateLine(QPoint at);
    void EditTextBox(TMovableLabel& box);
    // The keys on the view while objects are selected; false when the key is not theirs.
    bool GraphPaintBoxKeyDown(QKeyEvent* event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Wire(TMovableLabel& object);
    void WireAll();
    void PictureRedrawn();
    void PaintObjects(QPainter& painter);
    void SetCurrentObject(TMovableLabel* object);
    void SelectionChanged();
    void OnDrag(TMovableLabel& dragged, int32_t dx, int32_t dy);
    void ObjectsCleared();
    void Forget(const TMovableLabel* object);
    void Changed();
    TGraphType ShownType() const;
    TGraphType NewObjectGraphTypes() const;
    bool ArrowMode() const;
    bool MousePress(QMouseEvent* event);
    bool MouseMove(QMouseEvent* event);
    bool MouseRelease(QMouseEvent* event);
    bool MouseDoubleClick(QMouseEvent* event);
    bool ToolButtonPress(QObject* button, QMouseEvent* event);
    bool DefaultChooseColor(TColor& color, const TColor* customFirst);
    bool DefaultChooseFont(TDrawingFont& font,
                           const std::function<void(const TDrawingFont&)>& apply);

    ICommandHost& host_;
    const TMainMenu& menu_;
    TGraphView* view_;
    TFocusPaintBox* box_;
    TGraphToolbar* toolbar_;
    const QObject* textButton_;  // the toolbar's Text Box and Line tools
    const QObject* lineButton_;
    TDrawingMenus menus_;
    TDrawingTextEdit* editor_;
    TDrawingLayer layer_;

    TMovableLabel* current_ = nullptr;
    TMovableLabel* editing_ = nullptr;  // the box the editor is open for
    TMovableLabel* dragged_ = nullptr;  // the object under a held left button
    TColor defaultTextColor_ = kColorBlack;
    TColor defaultLineColor_ = kColorBlack;
    TColor defaultTextBackground_ = kColorWhite;
    TDrawingFont dialogFont_;
};
