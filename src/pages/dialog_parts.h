#pragma once

// The pieces the recommendation dialogs are built of, so that they read alike.

#include <QFont>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

QFont dialog_font();

// A label in the dialog's font; the texts it shows are the analyst's, never mark-up.
QLabel* dialog_caption(QWidget* parent, const QString& text);

// A word-wrapped text field in the dialog's font, holding `text`.
QPlainTextEdit* dialog_text_field(QWidget* parent, const QString& text);
