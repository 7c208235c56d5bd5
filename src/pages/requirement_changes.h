#pragma once

#include "Objects/Business/Business.h"
#include "Objects/Loss_Scenario_Req.h"
#include "Objects/security/Stride_Requirement.h"

#include <QString>

#include <optional>

// The change sequences that the STRIDE, business, performance and conflict
// pages share: the box that asks whether to update or delete a requirement,
// its editor dialog, and the write. Each opens its own scope around its write
// (and none while a box is up); the caller reloads what it shows.
namespace RequirementChanges {

enum class Change { None, Updated, Deleted };

// `position` is the requirement's place in its list, from 1, as the
// confirmation of a deletion names it.
Change change_safety_requirement(const Loss_Scenario_Req& requirement, int position);
// The STRIDE page edits without the performance requirement, the performance
// and conflict pages with it; every page keeps the stored control text.
enum class StrideEdit { Recommendation, With_Performance };
Change change_security_requirement(const Stride_Requirement& requirement,
                                   StrideEdit edit = StrideEdit::With_Performance);
Change change_business_requirement(const Business& requirement, int position);

// The table module of one kind of resource requirement.
struct ResourceTable {
    int (*update)(int id, const QString& requirement);
    void (*remove)(int id);
};

// The texts of the change box of a resource requirement.
struct ResourceBox {
    QString question;      // "Do you want to update or delete this recommendation?"
    QString confirmation;  // "Are you sure that you want delete the recommendation R-"
};
ResourceBox recommendation_box();

// Updates the text of a resource requirement through its dialog (under
// `description`), or deletes it after the confirmation naming `position`.
Change change_resource_requirement(int id, const QString& description, const QString& text,
                                   int position, const ResourceTable& table,
                                   const ResourceBox& box);

// Reports an insert that stored nothing (its table function printed why).
void report_unsaved(const std::optional<int>& id);

}  // namespace RequirementChanges
