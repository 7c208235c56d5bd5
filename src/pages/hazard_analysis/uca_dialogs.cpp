/*
 * Builds the two small dialogs of the UCA page and the hazard row text they share. Each dialog
 * stacks its widgets in one column ending with OK/Cancel buttons, and exposes the widget to read
 * as a public pointer created through NAMED. The hazard dialog adds one row per hazard, in list
 * order, to a multi-selection list, so selected rows map back to hazards by index.
 */
#include "pages/hazard_analysis/uca_dialogs.h"

#include "Gui/Named.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// The box is parented to the dialog, and its accepted and rejected signals end exec with Accepted
// or Rejected.
QDialogButtonBox* ok_cancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

QString hazard_row_text(const Hazard& hazard)
{
    // Example: id_hazard 3 with description "Fire" gives "H-3: Fire".
    return QStringLiteral("H-") + QString::number(hazard.id_hazard) + QStringLiteral(": ") +
           hazard.description;
}

UcaDescriptionDialog::UcaDescriptionDialog(const QString& text, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Change UCA description"));
    resize(800, 150);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Description"), this));
    NAMED(description) = new QPlainTextEdit(this);
    description->setWordWrapMode(QTextOption::WordWrap);
    description->setPlainText(text);
    column->addWidget(description);
    column->addWidget(ok_cancel(this));
}

OpDialog::OpDialog(const std::vector<Hazard>& list, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Create new UCA by the cell"));
    resize(1050, 250);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Select at least one hazard:"), this));
    NAMED(hazards) = new QListWidget(this);
    hazards->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const Hazard& hazard : list)
        hazards->addItem(hazard_row_text(hazard));
    column->addWidget(hazards);
    column->addWidget(ok_cancel(this));
}
