/*
 * Runs the shared update-or-delete sequence for one stored requirement, for loss-scenario, STRIDE,
 * business and resource requirements. Each public function builds a ChangeBox (title, question and
 * deletion check), an edit callback that opens the kind's dialog filled from the record and writes
 * the accepted texts, and a remove callback. update_or_delete asks which to do and runs one of the
 * callbacks. Every write runs inside a DB::Scope that is opened only after the dialogs have closed
 * and is committed after the write. The returned Change tells the caller whether anything was
 * written, so that it can reload its list.
 */
#include "pages/requirement_changes.h"

#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Database/security/DB_Sec_Stride_Requirement_Import.h"
#include "Gui/Modal.h"
#include "pages/business_performance/business_dialog.h"
#include "pages/hazard_analysis/causal_factor_dialog.h"
#include "pages/business_performance/resource_dialog.h"
#include "pages/security/stride_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace RequirementChanges {

namespace {

// update_or_delete compares the chosen button's text with "Update" and "Delete", so renaming a
// label here without changing those comparisons would turn that choice into Change::None.
const QStringList CHANGE_BUTTONS = {QStringLiteral("Update"), QStringLiteral("Delete"),
                                    QStringLiteral("Cancel")};

// The change box of one requirement, and the question a deletion must pass.
struct ChangeBox {
    // Window title of the update-or-delete box.
    QString title;
    // Body text of that box.
    QString question;
    // Runs only after "Delete" is chosen; false leaves the record untouched and yields
    // Change::None.
    std::function<bool()> confirm_delete;
};

// The box of the numbered requirements: the deletion names the position.
ChangeBox numbered_box(const ResourceBox& box, int position)
{
    // The confirmation text and the position are captured by value, so the box does not depend on
    // its argument living on. With recommendation_box() and position 3, the question ends in
    // "recommendation R-3?".
    return {QStringLiteral("Change recommendation"), box.question,
            [confirmation = box.confirmation, position] {
                return Modal::confirm(QStringLiteral("Delete Recommendation?"),
                                      confirmation + QString::number(position) + "?");
            }};
}

// The dialog accepted, its texts are stored in one scope; false when cancelled.
template <class Dialog, class Store>
bool stored_from(Dialog& dialog, Store store)
{
    // Cancel, or closing the dialog, returns before any scope opens, so nothing is written.
    if (Modal::exec(dialog) != QDialog::Accepted)
        return false;
    // Commit is reached only after store returns.
    DB::Scope scope;
    store(dialog);
    scope.commit();
    return true;
}

// The change box, then the edit or the delete question.
Change update_or_delete(const ChangeBox& box, const std::function<bool()>& edit,
                        const std::function<void()>& remove)
{
    // Modal::ask returns the text of the button that was pressed.
    const QString choice =
        Modal::ask(QMessageBox::Information, box.title, box.question, CHANGE_BUTTONS);
    if (choice == QLatin1String("Update"))
        return edit() ? Change::Updated : Change::None;
    if (choice == QLatin1String("Delete")) {
        // A declined confirmation returns before any scope opens.
        if (!box.confirm_delete())
            return Change::None;
        DB::Scope scope;
        remove();
        scope.commit();
        return Change::Deleted;
    }
    // Cancel, or any other answer such as closing the box.
    return Change::None;
}

}  // namespace

// The confirmation ends in "R-" because numbered_box appends the position and "?".
ResourceBox recommendation_box()
{
    return {QStringLiteral("Do you want to update or delete this recommendation?"),
            QStringLiteral("Are you sure that you want delete the recommendation R-")};
}

// The lambdas capture the requirement by reference. This holds because update_or_delete runs them
// before this call returns.
Change change_safety_requirement(const Loss_Scenario_Req& r, int position)
{
    return update_or_delete(
        numbered_box(recommendation_box(), position),
        [&r] {
            // The editor is filled from the stored record. Its accepted texts are written back
            // under the same id.
            CausalFactorDialog dialog(r.cause, r.requirement, r.mechanism, r.name_src, r.name_dst,
                                      r.name_cause, true, r.performance_req);
            return stored_from(dialog, [&r](const CausalFactorDialog& d) {
                DB_Loss_Scenario_Req::update(r.id, d.cause_text(), d.requirement_text(),
                                             d.mechanism_text(), d.pef_req_text());
            });
        },
        [&r] { DB_Loss_Scenario_Req::delete_by_id(r.id); });
}

// The links are read once. The same text appears both in the question and in the deletion warning.
Change change_security_requirement(const Stride_Requirement& r, StrideEdit edit)
{
    const QString links = DB_Sec_Stride_Requirement_Import::select_links_with_id_req(r.id);
    // This box is built here rather than by numbered_box, because its deletion check names the
    // requirement's title instead of a list position.
    const ChangeBox box{
        QStringLiteral("Change  recommendation"),
        "Do you want to update or delete this  recommendation?\n\nThis recommendation is used in "
        "the following links:\n" +
            links,
        [&] {
            return Modal::confirm(QStringLiteral("Delete recommendation"),
                                  "You want to delete the recommendation: " + r.title +
                                      "\n\nAre you sure?\n\nWARNING. Deleting this recommendation "
                                      "will affect the following links:\n" +
                                      links,
                                  QStringLiteral("Delete"), QStringLiteral("Cancel"));
        }};
    return update_or_delete(
        box,
        [&r, edit] {
            // Without the performance field, the stored performance requirement is written back
            // unchanged.
            const bool performance = edit == StrideEdit::With_Performance;
            // A link id that no row matches leaves the interaction text empty.
            const std::optional<Component_Link> link = DB_Components_Links::get_by_id(r.id_link);
            const QString interaction =
                link ? link->name_src + " -> " + link->name_dst : QString("");
            // The stored priority id is passed less one, as the dialog's starting priority.
            // add_stride_requirement passes 0 for a new requirement.
            StrideDialog dialog(r.title, r.name_stride, interaction, r.description, r.justification,
                                r.id_priority - 1, r.mechanism, {}, performance, r.performance_req);
            return stored_from(dialog, [&r, performance](const StrideDialog& d) {
                // The stored control text stays: an older database may hold
                // countermeasure names there, and no page edits them.
                DB_Sec_Stride_Requirement::update(
                    r.id, d.title->text(), d.description->toPlainText(),
                    d.justification->toPlainText(), d.mechanism->toPlainText(), d.priority_id(),
                    std::nullopt, performance ? d.pef_req->toPlainText() : r.performance_req);
            });
        },
        [&r] { DB_Sec_Stride_Requirement::delete_(r.id); });
}

// The dialog's requirement and performance texts overwrite the record, and the third stored text
// is written as an empty string.
Change change_business_requirement(const Business& r, int position)
{
    return update_or_delete(
        numbered_box(recommendation_box(), position),
        [&r] {
            Performance_Saf_Sec_Bus dialog(r.name_component, r.requirement, r.performance_req);
            return stored_from(dialog, [&r](const Performance_Saf_Sec_Bus& d) {
                DB_Bus_Requirement::update(r.id, d.requirement_text(), QString(""),
                                           d.pef_req_text());
            });
        },
        [&r] { DB_Bus_Requirement::delete_(r.id); });
}

// table carries the update and remove functions of one resource table, so this single sequence
// serves every resource kind. box supplies the texts, for example recommendation_box().
Change change_resource_requirement(int id, const QString& description, const QString& text,
                                   int position, const ResourceTable& table, const ResourceBox& box)
{
    return update_or_delete(
        numbered_box(box, position),
        [&] {
            Pef_Resource_Requiremnt dialog(description, text);
            return stored_from(dialog, [&](const Pef_Resource_Requiremnt& d) {
                // The int that table.update returns is not looked at. An accepted dialog always
                // counts as Updated.
                table.update(id, d.requirement_text());
            });
        },
        [&] { table.remove(id); });
}

// Only an empty id shows the error. A stored id shows nothing.
void report_unsaved(const std::optional<int>& id)
{
    if (!id)
        showdialog(QStringLiteral("Error on save"),
                   QStringLiteral("Something goes wrong during the creation of the requirement. "
                                  "Try again..."));
}

}  // namespace RequirementChanges
