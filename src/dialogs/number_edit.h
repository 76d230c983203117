// TNumberEdit: an edit field whose value is a number but whose text may be any expression.
// It keeps the last good value, shows full precision while focused and the display form otherwise.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>

#include "real.h"

// The conversion a field calls for its text. On entry errorStr holds "Entry must be a number".
// errorPos 0: number is the value; otherwise the 1-based position of the error, with errorStr
// its message.
using TStringToNumberProc = std::function<void(const std::string& expression, Real& number,
                                               std::string& errorStr, int& errorPos)>;

class TNumberEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TNumberEdit(QWidget* parent = nullptr);

    // Reading converts the text when it was edited since the value was last set. While the text
    // is invalid the stored value stays and the number the failed conversion produced is returned;
    // check Valid() afterwards.
    Real RealNumber();
    void SetRealNumber(Real value);

    // The last accepted number, without converting.
    Real StoredNumber() const { return value_; }
    bool Valid() const { return valid_; }
    // 0 after a good conversion, else the 1-based position of the error.
    int ErrorPos() const { return errorPos_; }
    const std::string& ErrorStr() const { return errorStr_; }
    // The ordinary hint while valid, the error message while not.
    QString Hint() const;
    void SetHint(const QString& hint);

    void SetStringToNumber(TStringToNumberProc proc) { stringToNumber_ = std::move(proc); }
    // Whether validity is shown by the background colour (yellow while invalid).
    bool ChangeColor() const { return changeColor_; }
    void SetChangeColor(bool on);
    QColor NormalColor() const { return normalColor_; }
    // Whether the text was typed into since the value was last set or accepted.
    bool Edited() const { return edited_; }
    // Counts the text as typed, so that the next reading converts it (after setText).
    void MarkEdited() { edited_ = true; }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void ShowValidity();
    void ShowText(Real value, bool full);
    void ShowStart();

    bool valid_ = true;
    bool edited_ = false;
    bool changeColor_ = false;
    int errorPos_ = 0;
    std::string errorStr_;
    QString hint_;
    QColor normalColor_;
    Real value_ = 0;
    TStringToNumberProc stringToNumber_;
};
