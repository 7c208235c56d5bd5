// Hostile texts pasted into one editor of every kind the window has: what is
// stored equals what was pasted, and the window shows it as pasted.
//
// A new kind of editor (a page's dialog, an editor with partner lists) is one
// more row of kEditors: what it needs first, how to paste and save a text,
// the query that reads it back, and what the window shows for it.
#include "Constant.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

struct Hostile {
    const char* name;
    QString text;
};

const Hostile kTexts[] = {
    {"nul", QString::fromUtf8("before") + QChar(0) + QString::fromUtf8("after")},
    {"byte_order_mark", QChar(0xFEFF) + QString::fromUtf8("starts with a byte-order mark")},
    {"emoji_and_combining_marks",
     QString::fromUtf8("pump \xF0\x9F\x9A\xB0 e\xCC\x81\xCC\x81 "
                       "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x94\xA7")},
    {"right_to_left_marks", QString::fromUtf8("\xE2\x80\xAE"
                                              "evil\xE2\x80\xAC \xE2\x80\x8F"
                                              "\xD8\xB6\xD8\xA8\xD8\xB7")},
    {"markup", QStringLiteral("<b>bold</b> <img src=\"/etc/passwd\"> &amp; <a href=x>l</a>")},
    {"sql_like", QStringLiteral("'); DROP TABLE losses; -- \" ; SELECT 1")},
    {"blanks_around", QStringLiteral(" \t padded \t ")},
    {"100000_characters", QString(99990, QChar('x')) + QStringLiteral("0123456789")},
};

// Pastes into the field as the analyst would, through the clipboard.
void paste(QLineEdit* field, const QString& text)
{
    field->clear();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// A click on the row near its left edge (a long row runs far to the right).
void click_row(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, list->visualItemRect(item).center().y()));
}

struct Editor {
    const char* name;
    // What the editor needs in the project before a text can be saved.
    std::function<void(AppWindow&)> prepare;
    // Pastes the text into the editor's fields and saves it.
    std::function<void(AppWindow&, const QString&)> save;
    const char* stored;  // reads back every field the text went into, joined by '|'
    // What the window shows: the row and, chosen again, the field.
    std::function<QStringList(AppWindow&)> shown;
    std::function<QStringList(const QString&)> expected_shown;
    int fields = 1;
};

const Editor kEditors[] = {
    {"goal_list_editor", [](AppWindow&) {},
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_saf_goal, text);
         QTest::mouseClick(app.ui().button_saf_new_goal, Qt::LeftButton);
     },
     "SELECT description FROM goals",
     [](AppWindow& app) {
         QListWidget* list = app.ui().list_saf_goals;
         const QString row = list->count() ? list->item(0)->text() : QString();
         click_row(list, 0);
         return QStringList{row, app.ui().lineedit_saf_goal->text()};
     },
     [](const QString& text) {
         return QStringList{"G-1: " + text, text};
     }},
    {"hazard_editor_with_losses",
     [](AppWindow& app) {
         Fixture::loss(AppWindow::project_id("Pump"), 1, "flooding");
         app.w().load_losses();
     },
     [](AppWindow& app, const QString& text) {
         app.ui().list_hazards_losses->item(0)->setSelected(true);
         paste(app.ui().lineedit_saf_hazard, text);
         QTest::mouseClick(app.ui().button_saf_new_hazard, Qt::LeftButton);
     },
     "SELECT description FROM hazards",
     [](AppWindow& app) {
         QListWidget* list = app.ui().list_saf_hazards;
         const QString row = list->count() ? list->item(0)->text() : QString();
         click_row(list, 0);
         return QStringList{row, app.ui().lineedit_saf_hazard->text()};
     },
     [](const QString& text) {
         return QStringList{"H-1: " + text + " [L-1] ", text};
     }},
    {"project_dialog", [](AppWindow&) {},
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"name", text}, {"description", text}});
         app.modal.answer("OK");  // "Success"
         QTest::mouseClick(app.ui().button_add_projects, Qt::LeftButton);
     },
     "SELECT name, description FROM projects WHERE name <> 'Pump'",
     [](AppWindow& app) {
         QStringList shown;
         for (int i = 0; i < app.ui().combobox_projects->count(); ++i)
             if (app.ui().combobox_projects->itemText(i) != "Pump")
                 shown << app.ui().combobox_projects->itemText(i);
         return shown;
     },
     [](const QString& text) { return QStringList{text}; }, 2},
    // A line edit and a text edit in one dialog: title and mechanism.
    {"stride_recommendation_dialog",
     [](AppWindow& app) {
         const int p = AppWindow::project_id("Pump");
         const int pump = Fixture::controller(p, "Pump controller");
         const int valve = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Valve");
         Fixture::insert("UPDATE components SET id_stride_dfd = ? WHERE id IN (?, ?)",
                         {Constant::DB_ID_PROCESS, pump, valve});
         Fixture::carry_act(Fixture::link(pump, valve), Fixture::action(pump, "Open", p));
         Ui_MainWindow& ui = app.ui();
         ui.tabWidget_security->setCurrentIndex(1);
         ui.tabWidget_main->setCurrentIndex(1);
         ui.combobox_stride_link->setCurrentIndex(0);
         QTest::mouseClick(ui.radiobutton_stride_src, Qt::LeftButton);
         click_row(ui.listwidget_stride_threats, 0);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"title", text}, {"mechanism", text}});
         QTest::mouseClick(app.ui().button_stride_add, Qt::LeftButton);
     },
     "SELECT title, mechanism FROM sec_stride_requirement",
     [](AppWindow& app) {
         QListWidget* list = app.ui().listwidget_stride_requirements;
         const QString row = list->count() ? list->item(0)->text() : QString();
         const int title = row.indexOf("\nTitle: ") + 8;
         const int description = row.indexOf("\nDescription: ");
         const int mechanism = row.lastIndexOf("\nMechanism: ") + 12;
         return QStringList{row.mid(title, description - title),
                            row.mid(mechanism, row.size() - 1 - mechanism)};
     },
     [](const QString& text) {
         return QStringList{text, text};
     },
     2},
};

void PrintTo(const Editor& e, std::ostream* os)
{
    *os << e.name;
}

void PrintTo(const Hostile& h, std::ostream* os)
{
    *os << h.name;
}

class HostileText : public ::testing::TestWithParam<std::tuple<Editor, Hostile>> {};

TEST_P(HostileText, IsStoredAndShownAsPasted)
{
    const auto& [editor, hostile] = GetParam();
    AppWindow app({"Pump"});
    editor.prepare(app);
    app.out.clear();

    editor.save(app, hostile.text);

    EXPECT_TRUE(app.out.isEmpty()) << app.out.join('\n').toStdString();
    QStringList stored_fields;
    for (int i = 0; i < editor.fields; ++i)
        stored_fields << hostile.text;
    const QStringList stored = RawDb::rows(editor.stored);
    ASSERT_EQ(stored.size(), 1);
    // Compared as whole texts: '|' joins the fields and no hostile text holds one.
    EXPECT_TRUE(stored.first() == stored_fields.join('|'))
        << "stored " << stored.first().size() << " characters, pasted "
        << hostile.text.size() * editor.fields;
    EXPECT_TRUE(editor.shown(app) == editor.expected_shown(hostile.text));
}

INSTANTIATE_TEST_SUITE_P(Editors, HostileText,
                         ::testing::Combine(::testing::ValuesIn(kEditors),
                                            ::testing::ValuesIn(kTexts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
