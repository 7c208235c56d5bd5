/*
 * Builds the STRIDE recommendation dialog and reports its chosen priority as an id. The
 * constructor moves the controls vector into list_of_controls, then gui_init builds everything in
 * one vertical layout: captions, a one-line title, plain-text fields, an optional performance
 * requirement field and a priority combo filled from DB_Sec_Stride_Priority::select_all(). Ok and
 * Cancel end the modal run. After that, the caller reads the public field pointers and calls
 * priority_id.
 */
#include "pages/security/stride_dialog.h"

#include "Database/security/DB_Sec_Stride_Priority.h"
#include "app_state.h"
#include "pages/dialog_parts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The dialog is fully built before the constructor returns, so a caller can read or preset the
// fields straight after construction.
StrideDialog::StrideDialog(const QString& title_text, const QString& category,
                           const QString& interaction, const QString& description_text,
                           const QString& justification_text, int priority_index,
                           const QString& mechanism_text, std::vector<Stride_control> controls,
                           bool show_pef_requirement, const QString& pef_requirement,
                           QWidget* parent)
    : QDialog(parent), list_of_controls(std::move(controls))
{
    gui_init(title_text, category, interaction, description_text, justification_text,
             priority_index, mechanism_text, show_pef_requirement, pef_requirement);
}

int StrideDialog::priority_id() const
{
    // Turns a combo row into a priority id: the third row (index 2) gives id 3. With no current
    // row, the index is -1, so the result is 0.
    return comboBox->currentIndex() + 1;
}

void StrideDialog::gui_init(const QString& title_text, const QString& category,
                            const QString& interaction, const QString& description_text,
                            const QString& justification_text, int priority_index,
                            const QString& mechanism_text, bool show_pef_requirement,
                            const QString& pef_requirement)
{
    setWindowTitle(QStringLiteral("Create STRIDE recommendation"));
    resize(800, 600);
    const QFont font = dialog_font();
    auto* layout = new QVBoxLayout(this);

    // Both helpers append to the same vertical layout, so the order of the calls below is the
    // on-screen order, top to bottom.
    auto add_label = [&](const QString& text) {
        QLabel* label = dialog_caption(this, text);
        layout->addWidget(label);
        return label;
    };
    auto add_text = [&](const char* name, const QString& text) {
        QPlainTextEdit* field = dialog_text_field(this, text);
        field->setObjectName(QLatin1String(name));
        layout->addWidget(field);
        return field;
    };

    add_label(QStringLiteral("Category: ") + category)->setObjectName(QStringLiteral("category"));
    add_label(QStringLiteral("Interaction: ") + interaction)
        ->setObjectName(QStringLiteral("interaction"));
    add_label(QStringLiteral("Title:"));
    title = new QLineEdit(title_text, this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(font);
    layout->addWidget(title);
    add_label(QStringLiteral("Description:"));
    description = add_text("description", description_text);
    add_label(QStringLiteral("Recommendation:"));
    justification = add_text("justification", justification_text);
    add_label(QStringLiteral("Mechanism: "));
    mechanism = add_text("mechanism", mechanism_text);
    // Without the flag, pef_req stays nullptr, so a caller must check it before reading it.
    if (show_pef_requirement) {
        add_label(QStringLiteral("Security Performance Requirement"));
        pef_req = add_text("pef_req", pef_requirement);
    }
    add_label(QStringLiteral("Priority:"));
    comboBox = new QComboBox(this);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setFont(font);
    // Combo row i shows the name of the i-th fetched priority. So priority_index is a row index,
    // not an id: to show a stored id again, pass id - 1.
    list_stride_threat_priority = DB_Sec_Stride_Priority::select_all();
    for (const Stride_Priority& priority : list_stride_threat_priority)
        comboBox->addItem(priority.name);
    comboBox->setCurrentIndex(priority_index);
    layout->addWidget(comboBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ok and Cancel end the modal run with Accepted or Rejected, which is what exec() returns to
    // the caller.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
