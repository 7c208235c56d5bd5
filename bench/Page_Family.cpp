#include "Page_Family.h"

#include <QComboBox>
#include <QListWidget>

#include <stdexcept>

void Floor::fill(QListWidget* list, const std::string& sql, const DB::Params& params,
                 const std::function<void(const SQLite::Statement&, QStringList&)>& add_row)
{
    SQLite::Statement statement(plain_, sql);
    for (size_t i = 0; i < params.size(); ++i)
        params[i].bind(statement, static_cast<int>(i) + 1);
    QStringList texts;
    while (statement.executeStep())
        add_row(statement, texts);
    list->clear();
    list->addItems(texts);
}

void Floor::fill(QComboBox* combo, const std::string& sql, const DB::Params& params,
                 const std::function<void(const SQLite::Statement&, QStringList&)>& add_row)
{
    SQLite::Statement statement(plain_, sql);
    for (size_t i = 0; i < params.size(); ++i)
        params[i].bind(statement, static_cast<int>(i) + 1);
    QStringList texts;
    while (statement.executeStep())
        add_row(statement, texts);
    combo->clear();
    combo->addItems(texts);
}

std::vector<Page_Family>& page_families()
{
    static std::vector<Page_Family> families;
    return families;
}

Page_Family_Registration::Page_Family_Registration(Page_Family (*make)())
{
    page_families().push_back(make());
}

Widget_Texts widget_texts(const QWidget& window, const QStringList& widgets)
{
    Widget_Texts texts;
    for (const QString& name : widgets) {
        QStringList& items = texts[name];
        if (const auto* list = window.findChild<QListWidget*>(name)) {
            for (int row = 0; row < list->count(); ++row)
                items << list->item(row)->text();
        } else if (const auto* combo = window.findChild<QComboBox*>(name)) {
            for (int row = 0; row < combo->count(); ++row)
                items << combo->itemText(row);
        } else {
            throw std::runtime_error("the form has no list or combo box " + name.toStdString());
        }
    }
    return texts;
}
