/*
 * Builds the recommendation dialog. The constructor keeps the cause component and passes every
 * text to gui_init, which stacks a header, captioned word-wrapped fields and OK/Cancel buttons
 * into one column. The fields are named, so callers can reach them by name or through the public
 * pointers, and read them after exec returns. The performance field is built only when
 * show_pef_requirement is true; otherwise pef_req stays null, and pef_req_text returns an empty
 * string for it.
 */
#include "pages/hazard_analysis/causal_factor_dialog.h"

#include "pages/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Each field gets a fixed object name, so it can be found by name as well as through its public
// pointer. The names are read as Latin-1, which the short ASCII literals passed here fit.
QPlainTextEdit* text_field(QWidget* parent, const char* name, const QString& text)
{
    QPlainTextEdit* edit = dialog_text_field(parent, text);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

CausalFactorDialog::CausalFactorDialog(const QString& cause, const QString& requirement,
                                       const QString& mechanism, const QString& name_src,
                                       const QString& name_dst, const QString& cause_component,
                                       bool show_pef_requirement, const QString& performance_req,
                                       QWidget* parent)
    : QDialog(parent), cause_component_(cause_component)
{
    gui_init(cause, requirement, mechanism, name_src, name_dst, show_pef_requirement,
             performance_req);
}

// Example: src "A" and dst "B" give the first line, a blank line and "Interaction: A -> B". Src
// and dst both "A" give "Element: A". Both empty give only the first line with its newline.
QString CausalFactorDialog::header_text(const QString& name_src, const QString& name_dst)
{
    QString header = QStringLiteral("Fill all the fields to create a new recommendation\n");
    if (name_src.isEmpty() && name_dst.isEmpty())
        return header;
    header += QStringLiteral("\n");
    if (name_src == name_dst)
        return header + "Element: " + name_src + "\n";
    return header + "Interaction: " + name_src + " -> " + name_dst + "\n";
}

void CausalFactorDialog::gui_init(const QString& cause_text, const QString& requirement_text,
                                  const QString& mechanism_text, const QString& name_src,
                                  const QString& name_dst, bool show_pef_requirement,
                                  const QString& performance_req)
{
    setWindowTitle(QStringLiteral("Adding new recommendation"));
    resize(800, 150);

    // The stretch goes first in the inner column, so spare height lands above the header and the
    // fields stay next to the buttons.
    auto* column = new QVBoxLayout();
    column->addStretch();
    QLabel* header = dialog_caption(this, header_text(name_src, name_dst));
    header->setObjectName(QStringLiteral("header"));
    column->addWidget(header);
    column->addWidget(dialog_caption(this, QStringLiteral("Cause")));
    cause = text_field(this, "cause", cause_text);
    column->addWidget(cause);
    column->addWidget(
        dialog_caption(this, QStringLiteral("Recommendation (use the following structure):")));
    requirement = text_field(this, "requirement", requirement_text);
    column->addWidget(requirement);
    column->addWidget(dialog_caption(this, QStringLiteral("Mechanism")));
    mechanism = text_field(this, "mechanism", mechanism_text);
    column->addWidget(mechanism);
    // Without this branch pef_req keeps its null default, which pef_req_text checks before
    // reading.
    if (show_pef_requirement) {
        column->addWidget(dialog_caption(this, QStringLiteral("Safety Performance Requirement")));
        pef_req = text_field(this, "pef_req", performance_req);
        column->addWidget(pef_req);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The outer layout is set on the dialog itself and takes in the inner column. The buttons go
    // below it, outside the stretch.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(column);
    outer->addWidget(buttons);
}

QString CausalFactorDialog::cause_text() const
{
    return cause->toPlainText();
}

QString CausalFactorDialog::requirement_text() const
{
    return requirement->toPlainText();
}

QString CausalFactorDialog::mechanism_text() const
{
    return mechanism->toPlainText();
}

QString CausalFactorDialog::pef_req_text() const
{
    return pef_req ? pef_req->toPlainText() : QString();
}
