#pragma once

#include "Database/DB.h"
#include "ui_mainwindow.h"

#include <QString>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class MainWindow;
class QComboBox;
class QListWidget;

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

    // Runs one statement and fills `list` with the texts that `add_row` makes
    // of its rows: it is called once per row and appends to, or extends the
    // last of, the texts.
    void fill(QListWidget* list, const std::string& sql, const DB::Params& params,
              const std::function<void(const SQLite::Statement& row, QStringList& texts)>& add_row);
    // The same for a combo box.
    void fill(QComboBox* combo, const std::string& sql, const DB::Params& params,
              const std::function<void(const SQLite::Statement& row, QStringList& texts)>& add_row);

private:
    SQLite::Database& plain_;
    Ui_MainWindow& form_;
    int id_project_;
};

// One page-load family: the page's loaders as a tab change runs them, on the
// real window whose current project is the generated one, next to its floor.
// Both must leave the same texts in `widgets` (object names of list widgets
// and combo boxes).
struct Page_Family {
    QString name;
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

// The texts of each named widget of `window`: the items of a list widget or a
// combo box, in row order.
using Widget_Texts = std::map<QString, QStringList>;
Widget_Texts widget_texts(const QWidget& window, const QStringList& widgets);
