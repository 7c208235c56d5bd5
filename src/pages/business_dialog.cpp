/*
 * Builds the dialog for a controller's requirement and its business performance requirement: a
 * caption naming the controller, two word-wrapped plain-text fields seeded with the given texts,
 * and Ok and Cancel buttons tied to accept and reject. The constructor passes its three strings
 * straight to gui_init, which stacks everything in one vertical layout owned by the dialog. The
 * two getters read the fields at the moment they are called, so a caller takes the texts after an
 * accepted run.
 */
#include "pages/business_dialog.h"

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
    // One font serves every caption and field, so changing it here restyles the whole dialog.
    return QFont(QStringLiteral("Arial"), 11);
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps a controller name containing markup such as "<b>" from being rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(dialog_font());
    return label;
}

void text_field(QPlainTextEdit* edit, const QString& text)
{
    edit->setFont(dialog_font());
    // Lines wrap at the widget's width and break between words, so long requirements need no
    // horizontal scrolling.
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WordWrap);
    edit->setPlainText(text);
}

}  // namespace

Performance_Saf_Sec_Bus::Performance_Saf_Sec_Bus(const QString& controller_name,
                                                 const QString& requirement_text,
                                                 const QString& pef_req_text, QWidget* parent)
    : QDialog(parent)
{
    gui_init(controller_name, requirement_text, pef_req_text);
}

void Performance_Saf_Sec_Bus::gui_init(const QString& controller_name,
                                       const QString& requirement_text, const QString& pef_req_text)
{
    setWindowTitle(QStringLiteral("Create Performance recommendation"));
    resize(800, 400);

    auto* column = new QVBoxLayout(this);
    NAMED(controller) = caption(this, "Controller: " + controller_name);
    column->addWidget(controller);
    column->addWidget(caption(this, QStringLiteral("Requirement:")));
    NAMED(requirement) = new QPlainTextEdit(this);
    text_field(requirement, requirement_text);
    column->addWidget(requirement);
    column->addWidget(caption(this, QStringLiteral("Business Performance Requirement")));
    NAMED(pef_req) = new QPlainTextEdit(this);
    text_field(pef_req, pef_req_text);
    column->addWidget(pef_req);

    // Ok closes the dialog with Accepted and Cancel with Rejected; callers compare the result
    // against QDialog::Accepted.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString Performance_Saf_Sec_Bus::requirement_text() const
{
    return requirement->toPlainText();
}

QString Performance_Saf_Sec_Bus::pef_req_text() const
{
    return pef_req->toPlainText();
}
