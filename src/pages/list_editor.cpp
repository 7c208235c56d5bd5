/*
 * Holds the widget side of the list editors: the check on the field's text before a save, and the
 * edition, new and closed states that ListEditor switches between. It also maps a partner list's
 * selected rows to and from record ids.
 */
#include "pages/list_editor.h"

#include <algorithm>

std::optional<QString> EditorWidgets::text_to_save() const
{
    // No trimming: a text of blanks is stored as typed.
    const QString text = field()->text();
    // The box is shown here, so callers such as add and update just return on nothing and never
    // tell the analyst a second time.
    if (text.isEmpty()) {
        showdialog(QStringLiteral("Error on save"),
                   QStringLiteral("Fill the field with description"));
        return std::nullopt;
    }
    return text;
}

void EditorWidgets::show_edition(const QString& tag, const QString& text)
{
    form_.add->setEnabled(false);
    form_.update->setEnabled(true);
    form_.remove->setEnabled(true);
    form_.cancel->setEnabled(true);
    if (form_.position)
        form_.position->setText(tag);
    field()->setText(text);
}

void EditorWidgets::show_new(const QString& prefix)
{
    form_.add->setEnabled(true);
    form_.update->setEnabled(false);
    form_.remove->setEnabled(false);
    form_.cancel->setEnabled(false);
    if (form_.position)
        form_.position->setText(prefix);
    field()->clear();
    // The field and list are turned on again because show_closed turns them off, so an editor
    // reopens through the new state.
    field()->setEnabled(true);
    list()->setEnabled(true);
}

void EditorWidgets::show_closed()
{
    for (QPushButton* button : {form_.add, form_.update, form_.remove, form_.cancel})
        button->setEnabled(false);
    field()->clear();
    field()->setEnabled(false);
    list()->clear();
    list()->setEnabled(false);
}

std::vector<int> selected_rows(const QListWidget* partners)
{
    std::vector<int> rows;
    // Walking every row keeps list order: if rows 4 and 1 are selected, the result is {1, 4}.
    for (int row = 0; row < partners->count(); ++row)
        if (partners->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

void select_rows(QListWidget* partners, const std::vector<int>& ids,
                 const std::vector<int>& ids_by_row)
{
    // This only adds to the selection and never clears it. Each row of ids_by_row must exist in
    // the list. With ids {7} and ids_by_row {3, 7, 9}, row 1 is selected.
    for (size_t row = 0; row < ids_by_row.size(); ++row)
        if (std::find(ids.begin(), ids.end(), ids_by_row[row]) != ids.end())
            partners->item(static_cast<int>(row))->setSelected(true);
}
