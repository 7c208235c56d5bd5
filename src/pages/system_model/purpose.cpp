// Handlers and loaders of the "Purpose of the Analysis" page.
#include "pages/system_model/purpose.h"

#include "app.h"

#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Losses.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Gui/Wire.h"

#include <vector>

namespace {

// Returns prefix, number, ": " and the description, so "G-", 4 and a goal described "Keep power"
// give "G-4: Keep power". The number is passed apart from the record, so each caller picks which
// field is shown; the partner lists below use the same format for their rows.
template <class Record>
QString numbered(const QString& prefix, int number, const Record& record)
{
    return prefix + QString::number(number) + QStringLiteral(": ") + record.description;
}

// The tag that follows a row for each linked entry: ("L-", 3) gives "[L-3] ". The trailing space
// keeps consecutive tags apart, so two tags read "[L-1] [L-3] ".
QString link_tag(const QString& prefix, int number)
{
    return QStringLiteral("[") + prefix + QString::number(number) + QStringLiteral("] ");
}

// The five kinds of the page are numbered descriptions of the project; the
// delete box names the entry by its number.
template <class Record>
EditorKind<Record> numbered_description(const char* prefix, int Record::*number,
                                        const char* delete_title)
{
    // Fills every field that the five kinds share. hazard_kind and constraint_kind later replace
    // only row, so text, make, edit and the delete box stay the same for all five.
    EditorKind<Record> kind;
    kind.prefix = QString::fromLatin1(prefix);
    kind.number = number;
    kind.text = [](const Record& r) { return r.description; };
    // The prefix is copied into the lambda, and number is a pointer to member, so r.*number reads
    // the number field of whichever record is shown. Neither depends on kind outliving this
    // function, which returns it by value.
    kind.row = [tag = kind.prefix, number](const Record& r) { return numbered(tag, r.*number, r); };
    kind.make = [](const QString& text, const QString& now) {
        // A new record gets 0 as its first and third constructor arguments, the current
        // id_project, the entered text, and the same now for both time arguments.
        return Record(0, id_project, 0, text, now, now);
    };
    // Only the description and edited_date change; every other field of the record stays as it was
    // loaded.
    kind.edit = [](Record& r, const QString& text, const QString& now) {
        r.description = text;
        r.edited_date = now;
    };
    kind.delete_title = QString::fromLatin1(delete_title);
    // The question names the entry as its row shows it: loss number 3 gives "Are you sure that you
    // want delete register L-3?".
    kind.delete_question = [tag = kind.prefix, number](const Record& r) {
        return QStringLiteral("Are you sure that you want delete register ") + tag +
               QString::number(r.*number) + QStringLiteral("?");
    };
    return kind;
}

// Goals, assumptions and losses follow mouse clicks: Cancel leaves the row current.
template <class Record>
EditorKind<Record> clicked_kind(EditorKind<Record> kind)
{
    // The constructor applies this to goals, assumptions and losses only; hazards and constraints
    // take their kind as built.
    kind.cancel_keeps_row = true;
    return kind;
}

EditorKind<Hazard> hazard_kind()
{
    // Starts from the shared kind, then replaces only row so that the hazard's linked losses
    // follow its text.
    EditorKind<Hazard> kind = numbered_description("H-", &Hazard::id_hazard, "Delete Hazard");
    kind.row = [](const Hazard& h) {
        // Hazard 2 "Overheat" linked to losses shown as 1 and 3 gives "H-2: Overheat [L-1] [L-3]
        // ". The tags use id_loss_screen, the number the analyst sees, not the id used for
        // matching in load_hazards_losses.
        QString text = numbered(QStringLiteral("H-"), h.id_hazard, h) + QStringLiteral(" ");
        for (const Hazard_Loss& link : h.list_of_loss)
            text += link_tag(QStringLiteral("L-"), link.id_loss_screen);
        return text;
    };
    return kind;
}

EditorKind<Safety_Constraint> constraint_kind()
{
    // Built like hazard_kind, with "SSC-" and the constraint's own number field.
    EditorKind<Safety_Constraint> kind = numbered_description(
        "SSC-", &Safety_Constraint::id_safety_constraint, "Delete Safety Constraint");
    kind.row = [](const Safety_Constraint& c) {
        // Constraint 1 "Limit speed" linked to the hazard shown as 2 gives "SSC-1: Limit speed
        // [H-2] ", the tag taken from id_haz_screen.
        QString text =
            numbered(QStringLiteral("SSC-"), c.id_safety_constraint, c) + QStringLiteral(" ");
        for (const Safety_Constraint_Hazard& link : c.list_of_hazards)
            text += link_tag(QStringLiteral("H-"), link.id_haz_screen);
        return text;
    };
    return kind;
}

}  // namespace

// The members are built in their declaration order, goals to constraints, and the initializers
// follow that order. Each editor gets its list, line edit, position label and the new, update,
// delete and cancel buttons in that order, then its kind, then the global vector of its records,
// which the partner lists below also read row by row.
PurposePage::PurposePage(Ui_MainWindow& ui)
    : goals({ui.list_saf_goals, ui.lineedit_saf_goal, ui.label_saf_goal_position,
             ui.button_saf_new_goal, ui.button_saf_update_goal, ui.button_saf_delete_goal,
             ui.button_saf_cancel_goal},
            clicked_kind(numbered_description("G-", &Goal::id_goal, "Delete Goal")), list_goals),
      assumptions({ui.list_saf_assumptions, ui.lineedit_saf_assumption,
                   ui.label_saf_assumption_position, ui.button_saf_new_assumption,
                   ui.button_saf_update_assumption, ui.button_saf_delete_assumption,
                   ui.button_saf_cancel_assumption},
                  clicked_kind(
                      numbered_description("A-", &Assumptions::id_assumption, "Delete Assumption")),
                  list_assumptions),
      losses({ui.list_saf_losses, ui.lineedit_saf_loss, ui.label_saf_loss_position,
              ui.button_saf_new_loss, ui.button_saf_update_loss, ui.button_saf_delete_loss,
              ui.button_saf_cancel_loss},
             clicked_kind(numbered_description("L-", &Loss::id_loss, "Delete Loss")), list_losses),
      hazards({ui.list_saf_hazards, ui.lineedit_saf_hazard, ui.label_saf_hazard_position,
               ui.button_saf_new_hazard, ui.button_saf_update_hazard, ui.button_saf_delete_hazard,
               ui.button_saf_cancel_hazard},
              hazard_kind(), list_hazards),
      constraints({ui.list_saf_constraints, ui.lineedit_saf_constraint,
                   ui.label_saf_constraint_position, ui.button_saf_new_constraint,
                   ui.button_saf_update_constraint, ui.button_saf_delete_constraint,
                   ui.button_saf_cancel_constraint},
                  constraint_kind(), list_constraints)
{
}

// ---------------------------------------------------------------------------
// Goals, assumptions and losses

void MainWindow::load_goals()
{
    purpose_page->goals.load(DB_Goals::select_all_goals_by_project(id_project));
}

void MainWindow::load_assumptions()
{
    purpose_page->assumptions.load(DB_Assumptions::select_all_assumptions_by_project(id_project));
}

void MainWindow::load_losses()
{
    purpose_page->losses.load(DB_Losses::select_all_losses_by_project(id_project));
    // The hazards' loss partner list is rebuilt from list_losses right after, so a loss added,
    // renamed or deleted also changes the rows offered to hazards.
    load_hazards_losses();
}

void MainWindow::on_list_saf_goals_clicked()
{
    purpose_page->goals.choose();
}

void MainWindow::on_button_saf_new_goal_clicked()
{
    // After an insert only the list is reloaded; update and delete also call reset, after the
    // reload.
    purpose_page->goals.add(DB_Goals::insert_to_goals, [this] { load_goals(); });
}

void MainWindow::on_button_saf_update_goal_clicked()
{
    purpose_page->goals.update(DB_Goals::update_goal, [this] {
        load_goals();
        purpose_page->goals.reset();
    });
}

void MainWindow::on_button_saf_delete_goal_clicked()
{
    purpose_page->goals.remove(DB_Goals::delete_goal, [this] {
        load_goals();
        purpose_page->goals.reset();
    });
}

void MainWindow::on_button_saf_cancel_goal_clicked()
{
    purpose_page->goals.cancel();
}

void MainWindow::on_list_saf_assumptions_clicked()
{
    purpose_page->assumptions.choose();
}

void MainWindow::on_button_saf_new_assumption_clicked()
{
    purpose_page->assumptions.add(DB_Assumptions::insert_to_assumptions,
                                  [this] { load_assumptions(); });
}

void MainWindow::on_button_saf_update_assumption_clicked()
{
    purpose_page->assumptions.update(DB_Assumptions::update_assumption, [this] {
        load_assumptions();
        purpose_page->assumptions.reset();
    });
}

void MainWindow::on_button_saf_delete_assumption_clicked()
{
    purpose_page->assumptions.remove(DB_Assumptions::delete_assumption, [this] {
        load_assumptions();
        purpose_page->assumptions.reset();
    });
}

void MainWindow::on_button_saf_cancel_assumption_clicked()
{
    purpose_page->assumptions.cancel();
}

void MainWindow::on_list_saf_losses_clicked()
{
    purpose_page->losses.choose();
}

void MainWindow::on_button_saf_new_loss_clicked()
{
    purpose_page->losses.add(DB_Losses::insert_to_losses, [this] { load_losses(); });
}

void MainWindow::on_button_saf_update_loss_clicked()
{
    purpose_page->losses.update(DB_Losses::update_loss, [this] {
        load_losses();
        purpose_page->losses.reset();
    });
}

void MainWindow::on_button_saf_delete_loss_clicked()
{
    purpose_page->losses.remove(DB_Losses::delete_loss, [this] {
        load_losses();
        purpose_page->losses.reset();
    });
}

void MainWindow::on_button_saf_cancel_loss_clicked()
{
    purpose_page->losses.cancel();
}

// ---------------------------------------------------------------------------
// Hazards and system-level safety constraints
//
// Their lists follow every change of the current row, keyboard too, so the
// chosen record is the one the row handler last loaded. The partner lists
// have no cache of their own: row i of the losses to associate is
// list_losses[i], row i of the hazards to associate is list_hazards[i].

namespace {

// The partner list already holds every partner; a reload of the editor only
// forgets its chosen record, so nothing is selected any more.
void forget_choice(QListWidget* partners)
{
    // In a Qt list the current row and the selection are separate, so clearing one leaves the
    // other; both are reset.
    partners->setCurrentRow(-1);
    partners->clearSelection();
}

}  // namespace

void MainWindow::load_hazards()
{
    purpose_page->hazards.load(DB_Hazards::select_all_hazards_by_project(id_project));
    // The constraints' hazard partners are rebuilt from list_hazards after every hazard reload, so
    // a changed or deleted hazard changes the rows offered to constraints as well.
    forget_choice(ui->list_hazards_losses);
    load_constraints_hazards();
}

void MainWindow::load_constraints()
{
    purpose_page->constraints.load(
        DB_Safety_Constraints::select_all_safety_constraints_by_project(id_project));
    // Nothing partners constraints, so only their own hazard partner list is cleared.
    forget_choice(ui->list_constraints_hazards);
}

// Every loss of the project; those of the hazard being edited are selected.
void MainWindow::load_hazards_losses()
{
    QListWidget* partners = ui->list_hazards_losses;
    partners->clear();
    // ids_by_row[i] is the id of the loss on row i, pushed in the same order as texts. list_losses
    // with ids 7, 9 and 12 gives rows 0, 1, 2 and ids_by_row {7, 9, 12}.
    std::vector<int> ids_by_row;
    QStringList texts;
    for (const Loss& loss : list_losses) {
        texts << numbered(QStringLiteral("L-"), loss.id_loss, loss);
        ids_by_row.push_back(loss.id);
    }
    partners->addItems(texts);
    // Rows are selected only while a hazard is chosen. One linked to loss ids 7 and 12 selects
    // rows 0 and 2 in the example above; with no hazard chosen the freshly filled list has nothing
    // selected.
    if (const std::optional<Hazard>& hazard = purpose_page->hazards.chosen()) {
        std::vector<int> linked;
        for (const Hazard_Loss& link : hazard->list_of_loss)
            linked.push_back(link.id_loss);
        select_rows(partners, linked, ids_by_row);
    }
}

// Every hazard of the project, without its tags; those of the constraint
// being edited are selected.
void MainWindow::load_constraints_hazards()
{
    QListWidget* partners = ui->list_constraints_hazards;
    partners->clear();
    std::vector<int> ids_by_row;
    QStringList texts;
    for (const Hazard& hazard : list_hazards) {
        // Rows are built with numbered, not with the hazard kind's row, so they carry no loss
        // tags.
        texts << numbered(QStringLiteral("H-"), hazard.id_hazard, hazard);
        ids_by_row.push_back(hazard.id);
    }
    partners->addItems(texts);
    if (const std::optional<Safety_Constraint>& constraint = purpose_page->constraints.chosen()) {
        std::vector<int> linked;
        for (const Safety_Constraint_Hazard& link : constraint->list_of_hazards)
            linked.push_back(link.id_hazard);
        select_rows(partners, linked, ids_by_row);
    }
}

void MainWindow::clear_haz()
{
    // Cancels the editor and drops the loss selection; the loss rows themselves stay as they were.
    purpose_page->hazards.cancel();
    ui->list_hazards_losses->clearSelection();
}

void MainWindow::clear_sc()
{
    purpose_page->constraints.cancel();
    ui->list_constraints_hazards->clearSelection();
}

void MainWindow::on_list_saf_hazards_clicked()
{
    // The partner list is rebuilt only when choose returns true.
    if (purpose_page->hazards.choose())
        load_hazards_losses();
}

void MainWindow::on_list_saf_constraints_clicked()
{
    if (purpose_page->constraints.choose())
        load_constraints_hazards();
}

namespace {

// The losses picked for a hazard, as its links; none picked tells the analyst.
bool link_losses(Hazard& hazard, const QListWidget* partners)
{
    // The rows are positions in the partner list, which load_hazards_losses fills in list_losses
    // order, so list_losses.at(row) is the loss on that row; at throws std::out_of_range for a row
    // past its end.
    const std::vector<int> rows = selected_rows(partners);
    if (rows.empty()) {
        showdialog(QStringLiteral("Error on save"), QStringLiteral("Select at least one Loss"));
        return false;
    }
    // The old links are cleared only after the empty check, so a refused save leaves them as they
    // were. Rows {0, 2} over losses with ids 7, 9 and 12 give two links, to 7 and 12, each with
    // the hazard's project and id.
    hazard.list_of_loss.clear();
    for (int row : rows)
        hazard.list_of_loss.emplace_back(0, hazard.id_project, hazard.id,
                                         list_losses.at(static_cast<size_t>(row)).id);
    return true;
}

bool link_hazards(Safety_Constraint& constraint, const QListWidget* partners)
{
    // Built like link_losses, with rows mapped through list_hazards.
    const std::vector<int> rows = selected_rows(partners);
    if (rows.empty()) {
        showdialog(QStringLiteral("Error on save"), QStringLiteral("Select at least one Hazard"));
        return false;
    }
    constraint.list_of_hazards.clear();
    for (int row : rows)
        constraint.list_of_hazards.emplace_back(0, constraint.id_project, constraint.id,
                                                list_hazards.at(static_cast<size_t>(row)).id);
    return true;
}

}  // namespace

void MainWindow::on_button_saf_new_hazard_clicked()
{
    // The first callback turns the selected loss rows into links, or shows its error and returns
    // false when no loss is selected.
    purpose_page->hazards.add([this](Hazard& h) { return link_losses(h, ui->list_hazards_losses); },
                              DB_Hazards::insert_to_hazards, [this] { load_hazards(); });
}

void MainWindow::on_button_saf_update_hazard_clicked()
{
    purpose_page->hazards.update(
        [this](Hazard& h) { return link_losses(h, ui->list_hazards_losses); },
        DB_Hazards::update_hazard,
        [this] {
            // The edit is cancelled both before and after the reload, with the loss partners
            // rebuilt in between, so the page ends with no hazard being edited and no loss
            // selected.
            clear_haz();
            load_hazards();
            load_hazards_losses();
            clear_haz();
        });
}

void MainWindow::on_button_saf_delete_hazard_clicked()
{
    purpose_page->hazards.remove(DB_Hazards::delete_hazard, [this] {
        // No loss partner rebuild here; load_hazards still rebuilds the constraints' hazard
        // partners, so the deleted hazard leaves that list too.
        clear_haz();
        load_hazards();
        clear_haz();
    });
}

void MainWindow::on_button_saf_cancel_hazard_clicked()
{
    // After cancelling, the loss rows are rebuilt from list_losses.
    clear_haz();
    load_hazards_losses();
}

void MainWindow::on_button_saf_new_constraint_clicked()
{
    purpose_page->constraints.add(
        [this](Safety_Constraint& c) { return link_hazards(c, ui->list_constraints_hazards); },
        DB_Safety_Constraints::insert_to_safety_constraints, [this] { load_constraints(); });
}

void MainWindow::on_button_saf_update_constraint_clicked()
{
    purpose_page->constraints.update(
        [this](Safety_Constraint& c) { return link_hazards(c, ui->list_constraints_hazards); },
        DB_Safety_Constraints::update_safety_constraints,
        [this] {
            // Same order as for hazards, without a partner rebuild between the two cancels.
            clear_sc();
            load_constraints();
            clear_sc();
        });
}

void MainWindow::on_button_saf_delete_constraint_clicked()
{
    purpose_page->constraints.remove(DB_Safety_Constraints::delete_safety_constraints, [this] {
        clear_sc();
        load_constraints();
        clear_sc();
    });
}

void MainWindow::on_button_saf_cancel_constraint_clicked()
{
    // After cancelling, the hazard rows are rebuilt from list_hazards.
    clear_sc();
    load_constraints_hazards();
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_purpose_page()
{
    // Goals, assumptions and losses follow clicked, so moving their current row with the keyboard
    // chooses nothing, unlike the hazards and constraints wired to currentRowChanged below.
    WIRE(ui->list_saf_goals, &QListWidget::clicked, on_list_saf_goals_clicked);
    WIRE(ui->button_saf_new_goal, &QPushButton::clicked, on_button_saf_new_goal_clicked);
    WIRE(ui->button_saf_update_goal, &QPushButton::clicked, on_button_saf_update_goal_clicked);
    WIRE(ui->button_saf_delete_goal, &QPushButton::clicked, on_button_saf_delete_goal_clicked);
    WIRE(ui->button_saf_cancel_goal, &QPushButton::clicked, on_button_saf_cancel_goal_clicked);
    WIRE(ui->list_saf_assumptions, &QListWidget::clicked, on_list_saf_assumptions_clicked);
    WIRE(ui->button_saf_new_assumption, &QPushButton::clicked,
         on_button_saf_new_assumption_clicked);
    WIRE(ui->button_saf_update_assumption, &QPushButton::clicked,
         on_button_saf_update_assumption_clicked);
    WIRE(ui->button_saf_delete_assumption, &QPushButton::clicked,
         on_button_saf_delete_assumption_clicked);
    WIRE(ui->button_saf_cancel_assumption, &QPushButton::clicked,
         on_button_saf_cancel_assumption_clicked);
    WIRE(ui->list_saf_losses, &QListWidget::clicked, on_list_saf_losses_clicked);
    WIRE(ui->button_saf_new_loss, &QPushButton::clicked, on_button_saf_new_loss_clicked);
    WIRE(ui->button_saf_update_loss, &QPushButton::clicked, on_button_saf_update_loss_clicked);
    WIRE(ui->button_saf_delete_loss, &QPushButton::clicked, on_button_saf_delete_loss_clicked);
    WIRE(ui->button_saf_cancel_loss, &QPushButton::clicked, on_button_saf_cancel_loss_clicked);
    WIRE(ui->list_saf_hazards, &QListWidget::currentRowChanged, on_list_saf_hazards_clicked);
    WIRE(ui->button_saf_new_hazard, &QPushButton::clicked, on_button_saf_new_hazard_clicked);
    WIRE(ui->button_saf_update_hazard, &QPushButton::clicked, on_button_saf_update_hazard_clicked);
    WIRE(ui->button_saf_delete_hazard, &QPushButton::clicked, on_button_saf_delete_hazard_clicked);
    WIRE(ui->button_saf_cancel_hazard, &QPushButton::clicked, on_button_saf_cancel_hazard_clicked);
    WIRE(ui->list_saf_constraints, &QListWidget::currentRowChanged,
         on_list_saf_constraints_clicked);
    WIRE(ui->button_saf_new_constraint, &QPushButton::clicked,
         on_button_saf_new_constraint_clicked);
    WIRE(ui->button_saf_update_constraint, &QPushButton::clicked,
         on_button_saf_update_constraint_clicked);
    WIRE(ui->button_saf_delete_constraint, &QPushButton::clicked,
         on_button_saf_delete_constraint_clicked);
    WIRE(ui->button_saf_cancel_constraint, &QPushButton::clicked,
         on_button_saf_cancel_constraint_clicked);
}
