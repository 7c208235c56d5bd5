#include "support/Widgets.h"

#include "Constant.h"
#include "Database/safety/DB_Components.h"
#include "support/AppWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace Widgets {

void press(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(QLineEdit* field, const QString& text)
{
    field->clear();
    for (const QChar c : text)
        QTest::keyClick(field, c.toLatin1());
}

void click_row(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

std::vector<int> selected(const QListWidget* list)
{
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

void load_second_controllers(AppWindow& app)
{
    MainWindow& w = app.w();
    Ui_MainWindow& ui = app.ui();
    list_component_controller = DB_Components::select_component_by_thing_project_analysis(
        Constant::DB_ID_CONTROLLER, id_project);
    ui.listwidget_controllers->clear();
    ui.combobox_second_controller->clear();
    for (const Component& controller : list_component_controller) {
        ui.listwidget_controllers->addItem(controller.name);
        ui.combobox_second_controller->addItem(controller.name);
    }
    if (list_component_controller.empty()) {
        w.clean_control_action();
        w.clean_variables_values();
    } else {
        w.selection_change_controller_connection();
    }
    w.load_responsibilities();
    w.clear_new_responsibility();
}

}  // namespace Widgets
