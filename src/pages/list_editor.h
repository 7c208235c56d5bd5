#pragma once

#include "Constant.h"
#include "Tools/Dates.h"
#include "Gui/Modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The widgets of one list editor. An editor without a position label leaves
// it null. They belong to the form, which outlives every editor.
struct EditorForm {
    QListWidget* list;
    QLineEdit* field;
    QLabel* position;
    QPushButton* add;
    QPushButton* update;
    QPushButton* remove;
    QPushButton* cancel;
};

// What a list editor must know about its kind of record. The state machine
// (the chosen record, the new and edition states, the buttons, the position
// label, the field, Cancel) stays in ListEditor.
template <class Record>
struct EditorKind {
    // The record's text as the field shows and edits it: its description,
    // name or value.
    std::function<QString(const Record&)> text;
    // Its row in the list; left empty, the row is the text.
    std::function<QString(const Record&)> row;
    // A new record of the current project, from the field's text, dated now.
    // Where the kind is numbered, the editor numbers it afterwards.
    std::function<Record(const QString& text, const QString& now)> make;
    // The chosen record takes the field's text, dated now.
    std::function<void(Record&, const QString& text, const QString& now)> edit;
    // The delete box: its title and its question about the record.
    QString delete_title;
    std::function<QString(const Record&)> delete_question;
    // The prefix of the display number ("G-"), shown bare by the position
    // label in the new state; empty where there is no display number.
    QString prefix;
    // The display number; null for a kind without one.
    int Record::*number = nullptr;
    // A list that follows mouse clicks keeps its current row on Cancel; one
    // that follows its current row loses it, or the same row could not be
    // chosen again.
    bool cancel_keeps_row = false;
    // The kind's own widgets (check boxes), set from the chosen record, or
    // from null in the new and closed states.
    std::function<void(const Record*)> show;
};

// The widget side shared by every list editor.
class EditorWidgets {
public:
    explicit EditorWidgets(const EditorForm& form) : form_(form) {}

    QListWidget* list() const { return form_.list; }
    QLineEdit* field() const { return form_.field; }

    // The field's text; nothing, after the "Error on save" box, when it is empty.
    std::optional<QString> text_to_save() const;

protected:
    // Add off, the other three on; the label shows the tag, the field the text.
    void show_edition(const QString& tag, const QString& text);
    // Add, the field and the list on, the other three off; the label shows
    // the bare prefix, the field is empty.
    void show_new(const QString& prefix);
    // Everything off, the list and the field empty.
    void show_closed();

private:
    EditorForm form_;
};

// The rows picked in a partner list (a multi-selection list beside an
// editor, such as the losses of a hazard), in list order; row i is element i
// of the list's cache.
std::vector<int> selected_rows(const QListWidget* partners);

// Selects the rows whose record's row id (ids_by_row[row]) is one of `ids`.
void select_rows(QListWidget* partners, const std::vector<int>& ids,
                 const std::vector<int>& ids_by_row);

// One list editor: a list backed by its row cache, and the record chosen in
// it. Update and Delete act on the chosen record only, never on whatever row
// happens to be current, and do nothing while none is chosen; a reload
// forgets it, since its row is gone.
//
//     EditorKind<Component> kind;            // what a controller is
//     kind.text = [](const Component& c) { return c.name; };
//     kind.make = ...; kind.edit = ...; kind.delete_title = ...; kind.delete_question = ...;
//     ListEditor<Component> controllers{{ui.listwidget_controllers, ui.lineedit_name_controller,
//                                        nullptr, ui.button_add_controller, ...},
//                                       kind, list_component_controller};
//     controllers.add(DB_Components::insert_controller, [this] { load_component_controller(); });
template <class Record>
class ListEditor : public EditorWidgets {
public:
    ListEditor(const EditorForm& form, EditorKind<Record> kind, std::vector<Record>& cache)
        : EditorWidgets(form), kind_(std::move(kind)), cache_(cache)
    {
    }

    const EditorKind<Record>& kind() const { return kind_; }

    // Replaces the cache before the list is touched: refilling the list can
    // set off its row handler, which reads the cache. Buttons, label and
    // field stay as they are.
    void load(std::vector<Record> records)
    {
        cache_ = std::move(records);
        chosen_.reset();
        QListWidget* widget = list();
        QStringList texts;
        texts.reserve(static_cast<int>(cache_.size()));
        for (const Record& record : cache_)
            texts << (kind_.row ? kind_.row(record) : kind_.text(record));
        widget->clear();
        // One insertion for all rows: the list lays out once, not per row.
        widget->addItems(texts);
    }

    // Takes the record of the list's current row as the chosen one and
    // shows it; false, changing nothing, when the list has no current row.
    bool choose()
    {
        const int row = list()->currentRow();
        if (row < 0)
            return false;
        chosen_ = cache_.at(static_cast<size_t>(row));
        show_edition(tag(*chosen_), kind_.text(*chosen_));
        if (kind_.show)
            kind_.show(&*chosen_);
        return true;
    }

    const std::optional<Record>& chosen() const { return chosen_; }

    // Back to the new state; nothing is chosen any more.
    void reset()
    {
        chosen_.reset();
        show_new(kind_.prefix);
        if (kind_.show)
            kind_.show(nullptr);
    }

    // Off: an editor with nothing to edit (no controller, no variable).
    // The list and its cache are emptied, every widget disabled.
    void close()
    {
        cache_.clear();
        chosen_.reset();
        show_closed();
        if (kind_.show)
            kind_.show(nullptr);
    }

    // One past the highest number in the list, on purpose: counting the
    // entries instead would give a number that a delete left in use to the
    // next new entry, and show it twice (a new goal or assumption, which are
    // never renumbered, after deleting any but the last).
    int next_number() const
    {
        int highest = 0;
        for (const Record& record : cache_)
            highest = std::max(highest, record.*(kind_.number));
        return highest + 1;
    }

    // The prefix and display number ("G-3"), as the position label shows it;
    // empty for a kind without a number.
    QString tag(const Record& record) const
    {
        if (!kind_.number)
            return QString();
        return kind_.prefix + QString::number(record.*(kind_.number));
    }

    // Add: the field's text becomes a new record, made by the kind, numbered
    // next and dated now. `prepare` may complete the record (its links) or
    // refuse it, having told the analyst why; an `insert` that returns bool
    // may refuse too, and the field then keeps the text.
    template <class Prepare, class Insert, class Reload>
    void add(Prepare prepare, Insert insert, Reload reload)
    {
        const std::optional<QString> text = text_to_save();
        if (!text)
            return;
        const QString now = Dates::now(Constant::DATETIME_MASK);
        Record record = kind_.make(*text, now);
        if (kind_.number)
            record.*(kind_.number) = next_number();
        if (!prepare(record))
            return;
        if constexpr (std::is_same_v<decltype(insert(record)), bool>) {
            if (!insert(record))
                return;
        } else {
            insert(record);
        }
        reload();
        field()->clear();
    }

    template <class Insert, class Reload>
    void add(Insert insert, Reload reload)
    {
        add([](Record&) { return true; }, insert, reload);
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
        kind_.edit(record, *text, Dates::now(Constant::DATETIME_MASK));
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

    // Delete: the chosen record, once the analyst has confirmed the kind's
    // question. False when nothing was chosen or the analyst declined.
    template <class Erase, class Done>
    bool remove(Erase erase, Done done)
    {
        if (!chosen_)
            return false;
        const Record record = *chosen_;
        if (!Modal::confirm(kind_.delete_title, kind_.delete_question(record)))
            return false;
        erase(record);
        done();
        return true;
    }

    // Cancel: back to the new state, the row unhighlighted (and no longer
    // current, unless the kind keeps it).
    void cancel()
    {
        reset();
        list()->clearSelection();
        if (!kind_.cancel_keeps_row)
            list()->setCurrentRow(-1);
    }

private:
    EditorKind<Record> kind_;
    std::vector<Record>& cache_;
    std::optional<Record> chosen_;
};
