/*
 * Runs page-load families against their floors and reads back what the widgets show. Floor runs
 * its statements on a given connection, keeps each one prepared after first use, and fills list
 * and combo widgets with the texts each row yields. Families enter one static list through
 * registration objects built during static initialisation. widget_texts captures each named
 * widget's texts and state, so the real window and the bare form can be compared, and show_tab
 * switches to a page's tab with the tab widgets' signals blocked.
 */
#include "Page_Family.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <stdexcept>

QString column_text(const SQLite::Statement& row, int column)
{
    const SQLite::Column c = row.getColumn(column);
    // Decodes from the raw bytes with their explicit length, as run_plain does, rather than
    // relying on a terminating null.
    return DB::from_utf8(static_cast<const char*>(c.getBlob()), c.getBytes());
}

void Floor::each(const std::string& sql, const DB::Params& params,
                 const std::function<void(const SQLite::Statement&)>& use)
{
    // operator[] inserts an empty pointer the first time a statement text is seen, so statements
    // are keyed by their exact text.
    std::unique_ptr<SQLite::Statement>& cached = statements_[sql];
    if (!cached)
        cached = std::make_unique<SQLite::Statement>(plain_, sql);
    SQLite::Statement& statement = *cached;
    // clearBindings goes with reset so that a parameter left over from the previous call cannot
    // carry into this one.
    statement.reset();
    statement.clearBindings();
    for (size_t i = 0; i < params.size(); ++i)
        params[i].bind(statement, static_cast<int>(i) + 1);
    while (statement.executeStep())
        use(statement);
    // Reset again afterwards so that the cached statement does not stay active between calls.
    statement.reset();
}

QStringList Floor::texts(const std::string& sql, const DB::Params& params, const Add_Row& add_row)
{
    QStringList texts;
    each(sql, params, [&](const SQLite::Statement& row) { add_row(row, texts); });
    return texts;
}

void Floor::fill(QListWidget* list, const std::string& sql, const DB::Params& params,
                 const Add_Row& add_row)
{
    // The texts are gathered before the widget is cleared, so a statement that throws leaves the
    // widget as it was.
    const QStringList items = texts(sql, params, add_row);
    list->clear();
    list->addItems(items);
}

void Floor::fill(QComboBox* combo, const std::string& sql, const DB::Params& params,
                 const Add_Row& add_row)
{
    const QStringList items = texts(sql, params, add_row);
    combo->clear();
    combo->addItems(items);
}

std::vector<Page_Family>& page_families()
{
    // A function-local static is built on first use, so registrations running during other files'
    // static initialisation find it ready.
    static std::vector<Page_Family> families;
    return families;
}

Page_Family_Registration::Page_Family_Registration(Page_Family (*make)())
{
    // make() runs at once, during static initialisation, and families are appended in that order.
    page_families().push_back(make());
}

namespace {

// A picture by its size and pixels, so that two labels agree only when they
// show the same image.
QString picture_text(const QPixmap& pixmap)
{
    // Converting to ARGB32 fixes four bytes per pixel; hashing width*4 bytes per scan line skips
    // any row padding, so equal images give equal texts whatever their stride.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return QString("picture %1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(hash.result().toHex()));
}

QString label_text(const QLabel& label)
{
    // A label that holds a pixmap is described by its picture, and its text is ignored.
    const QPixmap pixmap = label.pixmap(Qt::ReturnByValue);
    if (!pixmap.isNull())
        return picture_text(pixmap);
    return label.text();
}

QString label_look(const QLabel& label)
{
    // Example: a 14-point label, not bold, centred, plain text, gives "14pt a132 f0"; 132 is
    // AlignHCenter|AlignVCenter.
    return QString("%1pt%2 a%3 f%4")
        .arg(label.font().pointSize())
        .arg(label.font().bold() ? " bold" : "")
        .arg(static_cast<int>(label.alignment()))
        .arg(static_cast<int>(label.textFormat()));
}

// Kinds are tried in the order list, combo box, line edit, table, scroll area, label, and
// findChild searches the whole tree, so the first kind holding that object name wins.
Widget_Contents contents_of(const QWidget& window, const QString& name)
{
    Widget_Contents c;
    if (const auto* list = window.findChild<QListWidget*>(name)) {
        for (int row = 0; row < list->count(); ++row)
            c.texts << list->item(row)->text();
        QStringList selected;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                selected << QString::number(row);
        // Example: current row 2 with rows 2 and 4 selected gives "current 2, selected 2 4".
        c.state =
            QString("current %1, selected %2").arg(list->currentRow()).arg(selected.join(' '));
    } else if (const auto* combo = window.findChild<QComboBox*>(name)) {
        for (int row = 0; row < combo->count(); ++row)
            c.texts << combo->itemText(row);
        c.state = QString("current %1").arg(combo->currentIndex());
    } else if (const auto* edit = window.findChild<QLineEdit*>(name)) {
        c.texts << edit->text();
    } else if (const auto* table = window.findChild<QTableWidget*>(name)) {
        // The headers, then every cell row by row; painted cells as state.
        QStringList painted;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* header = table->horizontalHeaderItem(column);
            c.texts << (header ? header->text() : QString());
        }
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                c.texts << (item ? item->text() : QStringLiteral("(no item)"));
                // Only cells given a brush count as painted. Example state: "3x2 0,1 #ff0000" for
                // a 3-row, 2-column table with one red cell.
                if (item && item->background().style() != Qt::NoBrush)
                    painted << QString("%1,%2 %3")
                                   .arg(row)
                                   .arg(column)
                                   .arg(item->background().color().name());
            }
        c.state = QString("%1x%2 %3")
                      .arg(table->rowCount())
                      .arg(table->columnCount())
                      .arg(painted.join(' '));
    } else if (const auto* area = window.findChild<QScrollArea*>(name)) {
        // A report or a page built at run time: its labels, group boxes, combo
        // boxes and lists in the order they were made.
        QStringList looks;
        if (const QWidget* top = area->widget()) {
            // The plain widgets that Screen_Report puts between labels fall through every branch
            // and add nothing; group boxes add text but no look.
            for (const QWidget* widget : top->findChildren<QWidget*>()) {
                if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                    c.texts << label_text(*label);
                    looks << label_look(*label);
                } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
                    c.texts << "[group] " + box->title();
                } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                    QStringList items;
                    for (int row = 0; row < combo->count(); ++row)
                        items << combo->itemText(row);
                    c.texts << "[combo] " + items.join('|');
                    looks << QString("current %1").arg(combo->currentIndex());
                } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
                    QStringList items;
                    for (int row = 0; row < list->count(); ++row)
                        items << list->item(row)->text();
                    c.texts << "[list] " + items.join('|');
                    looks << QString("list %1 %2")
                                 .arg(list->selectionMode())
                                 .arg(list->minimumWidth());
                }
            }
        }
        c.state = looks.join('|');
    } else if (const auto* label = window.findChild<QLabel*>(name)) {
        c.texts << label_text(*label);
        c.state = label_look(*label);
    } else {
        // One unknown name aborts the whole capture in widget_texts.
        throw std::runtime_error(
            "the form has no list, combo box, label, line edit, table or report " +
            name.toStdString());
    }
    return c;
}

}  // namespace

Widget_Texts widget_texts(const QWidget& window, const QStringList& widgets)
{
    Widget_Texts texts;
    for (const QString& name : widgets)
        texts[name] = contents_of(window, name);
    return texts;
}

void show_tab(Ui_MainWindow& form, const Page_Tab& tab)
{
    // Indexed by the main tab; index 2 has no sub-tab widget, so only the main tab changes for it.
    QTabWidget* const sub_tabs[] = {form.tabWidget_safety, form.tabWidget_security, nullptr,
                                    form.tabWidget_performance};
    // QSignalBlocker restores the signals when it leaves scope, so no tab-change handler runs.
    const QSignalBlocker main_quiet(form.tabWidget_main);
    form.tabWidget_main->setEnabled(true);
    form.tabWidget_main->setCurrentIndex(tab.main);
    // A main index outside 0 to 3 sets only the main tab.
    if (tab.main >= 0 && tab.main < 4 && sub_tabs[tab.main]) {
        QTabWidget* sub = sub_tabs[tab.main];
        const QSignalBlocker sub_quiet(sub);
        sub->setEnabled(true);
        sub->setCurrentIndex(tab.sub);
    }
}
