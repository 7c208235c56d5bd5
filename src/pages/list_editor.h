#pragma once

#include "Constant.h"
#include "Tools/Dates.h"
#include "Tools/Modal.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// Where the widgets of one list editor sit in the form. The form is built
// after the main-window object, so an editor keeps these and looks its
// widgets up on use. An editor without a position label leaves it null.
struct EditorForm {
    QListWidget* Ui_MainWindow::*list;
    QLineEdit* Ui_MainWindow::*field;
    QLabel* Ui_MainWindow::*position;
    QPushButton* Ui_MainWindow::*add;
    QPushButton* Ui_MainWindow::*update;
    QPushButton* Ui_MainWindow::*remove;
    QPushButton* Ui_MainWindow::*cancel;
};

// The widget side shared by every list editor: the new and edition states,
// the position label and the field.
class EditorWidgets {
public:
    EditorWidgets(Ui_MainWindow& ui, const EditorForm& form, QString prefix)
        : ui_(ui), form_(form), prefix_(std::move(prefix))
    {
    }

    QListWidget* list() const { return ui_.*form_.list; }
    QLineEdit* field() const { return ui_.*form_.field; }
    const QString& prefix() const { return prefix_; }

    // The field's text; nothing, after the "Error on save" box, when it is empty.
    std::optional<QString> text_to_save() const;

    // The prefix and display number, as the position label and the delete box show them.
    QString tag(int number) const { return prefix_ + QString::number(number); }

protected:
    // Add off, the other three on; the label and the field show the entry.
    void show_edition(int number, const QString& description);
    // Add on, the other three off; the label shows the bare prefix, the field is empty.
    void show_new();

private:
    Ui_MainWindow& ui_;
    EditorForm form_;
    QString prefix_;
};

// One list editor: a list backed by its row cache, and the record chosen in
// it. Update and Delete act on the chosen record only, never on whatever row
// happens to be current, and do nothing while none is chosen; a reload
// forgets it, since its row is gone.
template <class Record>
class ListEditor : public EditorWidgets {
public:
    ListEditor(Ui_MainWindow& ui, const EditorForm& form, QString prefix,
               std::vector<Record>& cache, int Record::*number)
        : EditorWidgets(ui, form, std::move(prefix)), cache_(cache), number_(number)
    {
    }

    // Replaces the cache before the list is touched: refilling the list can
    // set off its row handler, which reads the cache.
    template <class RowText>
    void load(std::vector<Record> records, RowText row_text)
    {
        cache_ = std::move(records);
        chosen_.reset();
        QListWidget* widget = list();
        widget->clear();
        for (const Record& record : cache_)
            widget->addItem(row_text(record));
    }

    // Takes the record of the list's current row as the chosen one and
    // shows it; false when the list has no current row.
    bool choose()
    {
        const int row = list()->currentRow();
        if (row < 0)
            return false;
        chosen_ = cache_.at(static_cast<size_t>(row));
        show_edition((*chosen_).*number_, chosen_->description);
        return true;
    }

    const std::optional<Record>& chosen() const { return chosen_; }

    // Back to the new state; nothing is chosen any more.
    void reset()
    {
        chosen_.reset();
        show_new();
    }

    // One past the highest number shown, so a new entry never repeats a
    // number that a delete left behind.
    int next_number() const
    {
        int highest = 0;
        for (const Record& record : cache_)
            highest = std::max(highest, record.*number_);
        return highest + 1;
    }

    int number(const Record& record) const { return record.*number_; }

    // Add: the field's text becomes a new entry of the project, numbered
    // next and dated now. `prepare` may complete the record (its links) or
    // refuse it, having told the analyst why.
    template <class Prepare, class Insert, class Reload>
    void add(int id_project, Prepare prepare, Insert insert, Reload reload)
    {
        const std::optional<QString> text = text_to_save();
        if (!text)
            return;
        const QString now = Dates::now(Constant::DATETIME_MASK);
        Record record(0, id_project, next_number(), *text, now, now);
        if (!prepare(record))
            return;
        insert(record);
        reload();
        field()->clear();
    }

    template <class Insert, class Reload>
    void add(int id_project, Insert insert, Reload reload)
    {
        add(
            id_project, [](Record&) { return true; }, insert, reload);
    }

    // Update: the chosen record takes the field's text and the date of now.
    template <class Prepare, class Write, class Done>
    void update(Prepare prepare, Write write, Done done)
    {
        if (!chosen_)
            return;
        const std::optional<QString> text = text_to_save();
        if (!text)
            return;
        Record record = *chosen_;
        record.description = *text;
        record.edited_date = Dates::now(Constant::DATETIME_MASK);
        if (!prepare(record))
            return;
        write(record);
        done();
    }

    template <class Write, class Done>
    void update(Write write, Done done)
    {
        update([](Record&) { return true; }, write, done);
    }

    // Delete: the chosen record, once the analyst has confirmed it by its number.
    template <class Erase, class Done>
    void remove(const QString& title, Erase erase, Done done)
    {
        if (!chosen_)
            return;
        const Record record = *chosen_;
        const QString question = QStringLiteral("Are you sure that you want delete register ") +
                                 tag(number(record)) + QStringLiteral("?");
        if (!Modal::confirm(title, question))
            return;
        erase(record);
        done();
    }

    // Cancel: back to the new state; the row stays current, unhighlighted.
    void cancel()
    {
        reset();
        list()->clearSelection();
    }

private:
    std::vector<Record>& cache_;
    int Record::*number_;
    std::optional<Record> chosen_;
};
