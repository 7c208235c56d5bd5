#pragma once

#include "Database/DB.h"
#include "ui_mainwindow.h"

#include <QString>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class MainWindow;
class QComboBox;
class QListWidget;

// A text column of a plain statement's row, turned into QString as the
// modules do.
QString column_text(const SQLite::Statement& row, int column);

// The floor of a page load: one plain statement per list, on a connection
// opened beforehand, filling the same widgets of a bare form (setupUi only, no
// wiring, so no handler runs) with the same texts.
class Floor {
public:
    Floor(SQLite::Database& plain, Ui_MainWindow& form, int id_project)
        : plain_(plain), form_(form), id_project_(id_project)
    {
    }

    Ui_MainWindow& form() const { return form_; }
    int id_project() const { return id_project_; }

    using Add_Row = std::function<void(const SQLite::Statement& row, QStringList& texts)>;

    // Runs one statement and returns the texts that `add_row` makes of its
    // rows: it is called once per row and appends to, or extends the last of,
    // the texts.
    QStringList texts(const std::string& sql, const DB::Params& params, const Add_Row& add_row);
    // Runs one statement and hands each row to `use`.
    void each(const std::string& sql, const DB::Params& params,
              const std::function<void(const SQLite::Statement& row)>& use);

    // texts(), then the widget holds exactly those texts.
    void fill(QListWidget* list, const std::string& sql, const DB::Params& params,
              const Add_Row& add_row);
    void fill(QComboBox* combo, const std::string& sql, const DB::Params& params,
              const Add_Row& add_row);

private:
    SQLite::Database& plain_;
    Ui_MainWindow& form_;
    int id_project_;
    // Prepared once and reset after each run, as the modules keep theirs.
    std::map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};

// Where a page lives in the form: the main tab and the sub-tab. The page is
// shown on both windows before anything is timed, so that both fills lay out
// and paint what the analyst sees.
struct Page_Tab {
    int main = 0;
    int sub = 0;
};

// One page-load family: the page's loaders as a tab change runs them, on the
// real window whose current project is the generated one, then the choices the
// family makes on it, next to its floor. Both must leave the same texts in
// `widgets` (object names of list widgets, combo boxes, labels, line edits,
// tables and scroll areas).
struct Page_Family {
    QString name;
    Page_Tab tab;
    std::function<void(MainWindow&)> load;
    std::function<void(Floor&)> floor;
    QStringList widgets;
};

// Every page family, in the order their files registered them.
std::vector<Page_Family>& page_families();

// A file under bench/pages/ adds its family with one of these at namespace scope.
struct Page_Family_Registration {
    explicit Page_Family_Registration(Page_Family (*make)());
};

// What one widget shows: its texts in order (a list's or combo box's items, a
// label's or line edit's text, the labels of a report), and its state (the
// current entry and the selection; the fonts of a report's labels).
struct Widget_Contents {
    QStringList texts;
    QString state;
    bool operator==(const Widget_Contents& o) const { return texts == o.texts && state == o.state; }
    bool operator!=(const Widget_Contents& o) const { return !(*this == o); }
};

// The contents of each named widget of `window`.
using Widget_Texts = std::map<QString, Widget_Contents>;
Widget_Texts widget_texts(const QWidget& window, const QStringList& widgets);

// Shows the page's tab on the form without setting off any handler.
void show_tab(Ui_MainWindow& form, const Page_Tab& tab);
