#pragma once

// The dialogs of "Unsafe Control Actions".

#include "Objects/Hazard.h"

#include <QDialog>
#include <QString>

#include <vector>

class QListWidget;
class QPlainTextEdit;

// Edits the description of one entry; the caller reads `description` after
// an accepted run.
class UcaDescriptionDialog : public QDialog {
public:
    explicit UcaDescriptionDialog(const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* description = nullptr;
};

// Picks the hazards of a UCA made from a cell: row i of `hazards` stands for
// element i of the list it was made from.
class OpDialog : public QDialog {
public:
    explicit OpDialog(const std::vector<Hazard>& list, QWidget* parent = nullptr);

    QListWidget* hazards = nullptr;
};

// "H-", the display number, ": " and the description.
QString hazard_row_text(const Hazard& hazard);
