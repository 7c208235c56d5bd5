// "Purpose of the Analysis": goals, assumptions, losses, hazards with their
// losses, constraints with their hazards, and the two partner lists.
#include "Page_Family.h"

#include "app.h"

#include <QListWidget>

namespace {

// Decodes the column's bytes with their explicit byte count, so the text's length comes from the
// column and not from a terminator.
QString text_of(const SQLite::Statement& row, int column)
{
    const SQLite::Column c = row.getColumn(column);
    return DB::from_utf8(static_cast<const char*>(c.getBlob()), c.getBytes());
}

// "<prefix><number>: <description>" from columns 0 and 1.
void numbered(const char* prefix, const SQLite::Statement& row, QStringList& texts)
{
    // For example, prefix "G-", number 3 and description "Keep safe" give "G-3: Keep safe".
    texts << QString::fromUtf8(prefix) + QString::number(row.getColumn(0).getInt()) +
                 QStringLiteral(": ") + text_of(row, 1);
}

// Rows of one record and its tags: column 0 the record's id, 1 its number,
// 2 its description, 3 the number of one tagged partner (NULL: none).
std::function<void(const SQLite::Statement&, QStringList&)> tagged(const char* prefix,
                                                                   const char* tag_prefix)
{
    // Every copy of the returned lambda shares this counter, so the state survives the copies made
    // when it is passed to fill. Each call of tagged starts again at 0.
    auto last = std::make_shared<long long>(0);
    return [=](const SQLite::Statement& row, QStringList& texts) {
        const long long id = row.getColumn(0).getInt64();
        // Rows are ordered by record and then tag, so one record's rows are adjacent. A new line
        // starts on the first row or when the id changes. The isEmpty test starts the first line
        // even if its id equals the initial 0.
        if (texts.isEmpty() || id != *last) {
            *last = id;
            texts << QString::fromUtf8(prefix) + QString::number(row.getColumn(1).getInt()) +
                         QStringLiteral(": ") + text_of(row, 2) + QStringLiteral(" ");
        }
        // Column 3 comes from a LEFT JOIN, so NULL means the record has no partner. For example,
        // hazard 2 linked to losses 1 and 4 becomes "H-2: text [L-1] [L-4] ".
        if (!row.getColumn(3).isNull())
            texts.last() += QStringLiteral("[") + QString::fromUtf8(tag_prefix) +
                            QString::number(row.getColumn(3).getInt()) + QStringLiteral("] ");
    };
}

void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    const DB::Params project{f.id_project()};
    // Builds a formatter for plain "<prefix><number>: <description>" lists. The prefix pointer is
    // captured, so it must outlive the fill calls; here it is always a literal.
    auto simple = [](const char* prefix) {
        return [prefix](const SQLite::Statement& row, QStringList& texts) {
            numbered(prefix, row, texts);
        };
    };
    f.fill(ui.list_saf_goals,
           "SELECT id_goal, description FROM goals WHERE id_project = ? ORDER BY id_goal, id",
           project, simple("G-"));
    f.fill(ui.list_saf_assumptions,
           "SELECT id_assumption, description FROM assumptions WHERE id_project = ? "
           "ORDER BY id_assumption, id",
           project, simple("A-"));
    // The losses are loaded twice, into the losses list and into the partner list beside the
    // hazards, with the same query.
    f.fill(ui.list_saf_losses,
           "SELECT id_loss, description FROM losses WHERE id_project = ? ORDER BY id_loss, id",
           project, simple("L-"));
    f.fill(ui.list_hazards_losses,
           "SELECT id_loss, description FROM losses WHERE id_project = ? ORDER BY id_loss, id",
           project, simple("L-"));
    // ?1 appears twice and binds the single project parameter in both places. The extra
    // hazards_losses condition keeps other projects' links out of the join.
    f.fill(ui.list_saf_hazards,
           "SELECT h.id, h.id_hazard, h.description, l.id_loss FROM hazards h "
           "LEFT JOIN hazards_losses hl ON hl.id_hazard = h.id AND hl.id_project = ?1 "
           "LEFT JOIN losses l ON l.id = hl.id_loss WHERE h.id_project = ?1 "
           "ORDER BY h.id_hazard, h.id, l.id_loss, hl.id",
           project, tagged("H-", "L-"));
    // Hazards are repeated as the partner list beside the constraints, with no tags.
    f.fill(ui.list_constraints_hazards,
           "SELECT id_hazard, description FROM hazards WHERE id_project = ? "
           "ORDER BY id_hazard, id",
           project, simple("H-"));
    // Same pattern as the hazards: a constraint with no hazard still appears once, with its text
    // and no tag.
    f.fill(ui.list_saf_constraints,
           "SELECT sc.id, sc.id_safety_constraint, sc.description, h.id_hazard "
           "FROM safety_constraints sc "
           "LEFT JOIN safety_constraints_hazards sh ON sh.id_constraint = sc.id "
           "AND sh.id_project = ?1 "
           "LEFT JOIN hazards h ON h.id = sh.id_hazard WHERE sc.id_project = ?1 "
           "ORDER BY sc.id_safety_constraint, sc.id, h.id_hazard, sh.id",
           project, tagged("SSC-", "H-"));
}

Page_Family make()
{
    return {"Purpose of the Analysis",
            {0, 0},
            [](MainWindow& window) { window.load_tabwidget_safety(0); },
            floor,
            {"list_saf_goals", "list_saf_assumptions", "list_saf_losses", "list_saf_hazards",
             "list_saf_constraints", "list_hazards_losses", "list_constraints_hazards"}};
}

const Page_Family_Registration registration(make);

}  // namespace
