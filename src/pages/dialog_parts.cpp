/*
 * Builds the shared pieces of the text dialogs: a plain-text caption and a word-wrapping text
 * editor, both in dialog_font's 11-point Arial and owned by the parent they are given.
 */
#include "pages/dialog_parts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextOption>

QFont dialog_font()
{
    return QFont(QStringLiteral("Arial"), 11);
}

QLabel* dialog_caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(dialog_font());
    return label;
}

QPlainTextEdit* dialog_text_field(QWidget* parent, const QString& text)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setFont(dialog_font());
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WordWrap);
    edit->setPlainText(text);
    return edit;
}
