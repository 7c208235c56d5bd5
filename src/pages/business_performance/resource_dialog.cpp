/*
 * Builds the modal dialog that add_row shows to create a resource requirement. It holds a
 * word-wrapped description caption, a text field preset with the given requirement text, and
 * OK/Cancel buttons tied to accept and reject. The caller runs the dialog, and if it is accepted,
 * reads the typed text back through requirement_text while the dialog object still exists.
 */
#include "pages/business_performance/resource_dialog.h"

#include "Gui/Named.h"
#include "pages/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

Pef_Resource_Requiremnt::Pef_Resource_Requiremnt(const QString& description_text,
                                                 const QString& requirement_text, QWidget* parent)
    : QDialog(parent)
{
    gui_init(description_text, requirement_text);
}

void Pef_Resource_Requiremnt::gui_init(const QString& description_text,
                                       const QString& requirement_text)
{
    setWindowTitle(QStringLiteral("Create Performance recommendation"));
    // The fixed 800 by 400 starting size gives room for a multi-line description above the text
    // field.
    resize(800, 400);

    auto* column = new QVBoxLayout(this);
    NAMED(description) = dialog_caption(this, "Description: " + description_text);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addWidget(dialog_caption(this, QStringLiteral("Requirement:")));
    NAMED(requirement) = dialog_text_field(this, requirement_text);
    column->addWidget(requirement);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK accepts, which is the only way add_row goes on to insert; Cancel rejects.
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString Pef_Resource_Requiremnt::requirement_text() const
{
    // Returns the field's plain text as typed, which may be empty; add_row inserts it as it is.
    return requirement->toPlainText();
}
