/*
 * Lays out the dialog for a controller's business requirement. It holds a caption naming the
 * controller, a captioned field for the requirement and one for its business performance
 * requirement, and Ok and Cancel buttons tied to accept and reject. The shared dialog parts build
 * each caption and field and seed it with the given text. The getters read the two fields when
 * called, so a caller reads them after an accepted run.
 */
#include "pages/business_performance/business_dialog.h"

#include "Gui/Named.h"
#include "pages/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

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
    NAMED(controller) = dialog_caption(this, "Controller: " + controller_name);
    column->addWidget(controller);
    column->addWidget(dialog_caption(this, QStringLiteral("Requirement:")));
    NAMED(requirement) = dialog_text_field(this, requirement_text);
    column->addWidget(requirement);
    column->addWidget(dialog_caption(this, QStringLiteral("Business Performance Requirement")));
    NAMED(pef_req) = dialog_text_field(this, pef_req_text);
    column->addWidget(pef_req);

    // The buttons sit last in the column, below both fields; the layout and all widgets are
    // children of the dialog and are deleted with it.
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
