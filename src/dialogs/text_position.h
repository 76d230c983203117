// Expression texts travel to the expression language as UTF-8, whose error positions count bytes;
// edit fields count characters. These convert a byte offset of a field's text to a caret index.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

inline std::string ToExpressionText(const QString& text) {
    return text.toStdString();
}

// The character index in text of the byte offset (clamped to the text).
inline int CaretFromByteOffset(const QString& text, int byteOffset) {
    if (byteOffset <= 0) return 0;
    const QByteArray bytes = text.toUtf8();
    if (byteOffset >= bytes.size()) return static_cast<int>(text.size());
    return static_cast<int>(QString::fromUtf8(bytes.left(byteOffset)).size());
}
