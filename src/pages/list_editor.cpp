#include "pages/list_editor.h"

#include "app.h"

std::optional<QString> EditorWidgets::text_to_save() const
{
    // No trimming: a text of blanks is stored as typed.
    const QString text = field()->text();
    if (text.isEmpty()) {
        showdialog(QStringLiteral("Error on save"),
                   QStringLiteral("Fill the field with description"));
        return std::nullopt;
    }
    return text;
}

void EditorWidgets::show_edition(int number, const QString& description)
{
    (ui_.*form_.add)->setEnabled(false);
    (ui_.*form_.update)->setEnabled(true);
    (ui_.*form_.remove)->setEnabled(true);
    (ui_.*form_.cancel)->setEnabled(true);
    if (form_.position)
        (ui_.*form_.position)->setText(tag(number));
    field()->setText(description);
}

void EditorWidgets::show_new()
{
    (ui_.*form_.add)->setEnabled(true);
    (ui_.*form_.update)->setEnabled(false);
    (ui_.*form_.remove)->setEnabled(false);
    (ui_.*form_.cancel)->setEnabled(false);
    if (form_.position)
        (ui_.*form_.position)->setText(prefix_);
    field()->clear();
}
