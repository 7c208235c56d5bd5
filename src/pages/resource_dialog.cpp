/*
 * A dialog that edits one resource requirement's text. It holds a caption showing the description,
 * an editable plain-text box prefilled with the current requirement, and OK and Cancel buttons.
 * The constructor only builds the widgets; the caller runs the dialog and, when it is accepted,
 * reads requirement_text().
 */
#include "pages/resource_dialog.h"

#include "Tools/Named.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

QFont dialog_font()
{
    // The caption and the editor share this 11-point font.
    return QFont(QStringLiteral("Arial"), 11);
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so the description is shown character for character and never as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(dialog_font());
    return label;
}

}  // namespace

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
    resize(800, 400);

    auto* column = new QVBoxLayout(this);
    NAMED(description) = caption(this, "Description: " + description_text);
    // Word wrap keeps a long description inside the 800-pixel-wide window.
    description->setWordWrap(true);
    column->addWidget(description);
    column->addWidget(caption(this, QStringLiteral("Requirement:")));
    NAMED(requirement) = new QPlainTextEdit(this);
    requirement->setFont(dialog_font());
    requirement->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    requirement->setWordWrapMode(QTextOption::WordWrap);
    requirement->setPlainText(requirement_text);
    column->addWidget(requirement);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK accepts and Cancel rejects, which gives the exec result that callers check before reading
    // the text.
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString Pef_Resource_Requiremnt::requirement_text() const
{
    // Reads the editor as it currently is, so it is meaningful only after the dialog has been
    // accepted.
    return requirement->toPlainText();
}
