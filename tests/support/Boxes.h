#pragma once

#include "Gui/Modal.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// Drives list widgets and combo boxes as the analyst does, and answers the
// boxes and dialogs in order, recording what each showed: a dialog's edits and
// named labels are read by object name before it is answered. A request with
// no answer queued is a test failure (and is closed without a button).
//
//     Boxes boxes;
//     boxes.press("Update").fill({{"requirement", "new"}});
//     click_row(list, 0);
//     EXPECT_EQ(boxes.seen.at(1).fields.at("requirement"), "old");
namespace page_test {

using Widgets::click_row;
using Widgets::texts;

struct Boxes {
    struct Seen {
        Modal::Request request;
        std::map<QString, QString> fields;
    };
    std::vector<Seen> seen;
    std::deque<std::function<QString(QDialog*)>> queue;

    Boxes()
    {
        Modal::set_responder([this](const Modal::Request& r) {
            Seen s{r, {}};
            if (r.dialog) {
                for (QLineEdit* e : r.dialog->findChildren<QLineEdit*>())
                    s.fields[e->objectName()] = e->text();
                for (QPlainTextEdit* e : r.dialog->findChildren<QPlainTextEdit*>())
                    s.fields[e->objectName()] = e->toPlainText();
                for (QComboBox* e : r.dialog->findChildren<QComboBox*>())
                    s.fields[e->objectName()] = e->currentText();
                for (QLabel* e : r.dialog->findChildren<QLabel*>())
                    if (!e->objectName().isEmpty())
                        s.fields[e->objectName()] = e->text();
            }
            s.request.dialog = nullptr;
            seen.push_back(s);
            if (queue.empty()) {
                ADD_FAILURE() << "unexpected box \"" << r.title.toStdString()
                              << "\": " << r.text.toStdString();
                return QString();
            }
            auto answer = queue.front();
            queue.pop_front();
            return answer(r.dialog);
        });
    }
    ~Boxes() { Modal::set_responder({}); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    Boxes& press(const QString& button)
    {
        queue.push_back([button](QDialog*) { return button; });
        return *this;
    }
    // Sets the dialog's fields by object name, then presses `button`.
    Boxes& fill(std::map<QString, QString> fields, const QString& button = "OK")
    {
        queue.push_back([fields, button](QDialog* d) {
            for (const auto& [name, value] : fields) {
                if (auto* line = d->findChild<QLineEdit*>(name))
                    line->setText(value);
                else if (auto* text = d->findChild<QPlainTextEdit*>(name))
                    text->setPlainText(value);
                else if (auto* combo = d->findChild<QComboBox*>(name))
                    combo->setCurrentIndex(combo->findText(value));
                else
                    ADD_FAILURE() << "no field " << name.toStdString();
            }
            return button;
        });
        return *this;
    }

    // "title / text" of each request, in order.
    QStringList shown() const
    {
        QStringList out;
        for (const Seen& s : seen)
            out << s.request.title + " / " + s.request.text;
        return out;
    }
    bool done() const { return queue.empty(); }
};

}  // namespace page_test
