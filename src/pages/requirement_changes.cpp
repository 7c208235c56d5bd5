#include "pages/requirement_changes.h"

#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Database/security/DB_Sec_Stride_Requirement_Import.h"
#include "Tools/Modal.h"
#include "pages/business_dialog.h"
#include "pages/causal_factor_dialog.h"
#include "pages/resource_dialog.h"
#include "pages/stride_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace Requirement_Changes {

namespace {

const QStringList CHANGE_BUTTONS = {QStringLiteral("Update"), QStringLiteral("Delete"),
                                    QStringLiteral("Cancel")};

QString change_box(const QString& question)
{
    return Modal::ask(QMessageBox::Information, QStringLiteral("Change recommendation"), question,
                      CHANGE_BUTTONS);
}

bool confirm_deletion(const QString& confirmation, int position)
{
    return Modal::confirm(QStringLiteral("Delete Recommendation?"),
                          confirmation + QString::number(position) + "?");
}

}  // namespace

Resource_Box recommendation_box()
{
    return {QStringLiteral("Do you want to update or delete this recommendation?"),
            QStringLiteral("Are you sure that you want delete the recommendation R-")};
}

Change change_safety_requirement(const Loss_Scenario_Req& r, int position)
{
    const Resource_Box texts = recommendation_box();
    const QString choice = change_box(texts.question);
    if (choice == QLatin1String("Update")) {
        CausalFactorDialog dialog(r.cause, r.requirement, r.mechanism, r.name_src, r.name_dst,
                                  r.name_cause, true, r.performance_req);
        if (Modal::exec(dialog) != QDialog::Accepted)
            return Change::None;
        DB::Scope scope;
        DB_Loss_Scenario_Req::update(r.id, dialog.cause_text(), dialog.requirement_text(),
                                     dialog.mechanism_text(), dialog.pef_req_text());
        scope.commit();
        return Change::Updated;
    }
    if (choice == QLatin1String("Delete")) {
        if (!confirm_deletion(texts.confirmation, position))
            return Change::None;
        DB::Scope scope;
        DB_Loss_Scenario_Req::delete_by_id(r.id);
        scope.commit();
        return Change::Deleted;
    }
    return Change::None;
}

Change change_security_requirement(const Stride_Requirement& r)
{
    const QString links = DB_Sec_Stride_Requirement_Import::select_links_with_id_req(r.id);
    const QString choice = Modal::ask(
        QMessageBox::Information, QStringLiteral("Change  recommendation"),
        "Do you want to update or delete this  recommendation?\n\nThis recommendation is used in "
        "the following links:\n" +
            links,
        CHANGE_BUTTONS);
    if (choice == QLatin1String("Update")) {
        const std::optional<Component_Link> link = DB_Components_Links::get_by_id(r.id_link);
        const QString interaction = link ? link->name_src + " -> " + link->name_dst : QString("");
        StrideDialog dialog(r.title, r.name_stride, interaction, r.description, r.justification,
                            r.id_priority - 1, r.mechanism, {}, true, r.performance_req);
        if (Modal::exec(dialog) != QDialog::Accepted)
            return Change::None;
        DB::Scope scope;
        DB_Sec_Stride_Requirement::update(
            r.id, dialog.title->text(), dialog.description->toPlainText(),
            dialog.justification->toPlainText(), dialog.mechanism->toPlainText(),
            dialog.priority_id(), QString(""), dialog.pef_req->toPlainText());
        scope.commit();
        return Change::Updated;
    }
    if (choice == QLatin1String("Delete")) {
        if (!Modal::confirm(QStringLiteral("Delete recommendation"),
                            "You want to delete the recommendation: " + r.title +
                                "\n\nAre you sure?\n\nWARNING. Deleting this recommendation will "
                                "affect the following links:\n" +
                                links,
                            QStringLiteral("Delete"), QStringLiteral("Cancel")))
            return Change::None;
        DB::Scope scope;
        DB_Sec_Stride_Requirement::delete_(r.id);
        scope.commit();
        return Change::Deleted;
    }
    return Change::None;
}

Change change_business_requirement(const Business& r, int position)
{
    const Resource_Box texts = recommendation_box();
    const QString choice = change_box(texts.question);
    if (choice == QLatin1String("Update")) {
        Performance_Saf_Sec_Bus dialog(r.name_component, r.requirement, r.performance_req);
        if (Modal::exec(dialog) != QDialog::Accepted)
            return Change::None;
        DB::Scope scope;
        DB_Bus_Requirement::update(r.id, dialog.requirement_text(), QString(""),
                                   dialog.pef_req_text());
        scope.commit();
        return Change::Updated;
    }
    if (choice == QLatin1String("Delete")) {
        if (!confirm_deletion(texts.confirmation, position))
            return Change::None;
        DB::Scope scope;
        DB_Bus_Requirement::delete_(r.id);
        scope.commit();
        return Change::Deleted;
    }
    return Change::None;
}

Change change_resource_requirement(int id, const QString& description, const QString& text,
                                   int position, const Resource_Table& table,
                                   const Resource_Box& box)
{
    const QString choice = change_box(box.question);
    if (choice == QLatin1String("Update")) {
        Pef_Resource_Requiremnt dialog(description, text);
        if (Modal::exec(dialog) != QDialog::Accepted)
            return Change::None;
        DB::Scope scope;
        table.update(id, dialog.requirement_text());
        scope.commit();
        return Change::Updated;
    }
    if (choice == QLatin1String("Delete")) {
        if (!confirm_deletion(box.confirmation, position))
            return Change::None;
        DB::Scope scope;
        table.remove(id);
        scope.commit();
        return Change::Deleted;
    }
    return Change::None;
}

void report_unsaved(const std::optional<int>& id)
{
    if (!id)
        showdialog(QStringLiteral("Error on save"),
                   QStringLiteral("Something goes wrong during the creation of the requirement. "
                                  "Try again..."));
}

}  // namespace Requirement_Changes
