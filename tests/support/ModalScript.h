#pragma once

#include "Gui/Modal.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// Answers the modal requests of the code under test, in order, and records
// each one. Installed for its lifetime:
//
//     ModalScript modal;
//     modal.answer("OK");                                     // the next box
//     modal.fill({{"name", "Pump"}, {"description", "x"}});   // the next dialog, then OK
//     modal.choose_file("/tmp/a.jpg");                        // the next file dialog
//     ... drive the window ...
//     EXPECT_EQ(modal.seen.at(0).title, "Success");
//
// A request with no answer queued gets a harmless one: "Cancel" when the box
// has it (else its first button), a rejected dialog, a cancelled file
// dialog, a viewer that opens the file.
class ModalScript {
public:
    // What was asked. `dialog` is cleared: the dialog is gone once answered.
    std::vector<Modal::Request> seen;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Presses this button in the next box or dialog.
    ModalScript& answer(const QString& button);
    // Fills the next dialog's fields by object name (line and text edits,
    // combo boxes by item text, check boxes by "1"/"0", lists by the rows to
    // select, as "0,2"), then presses `button`.
    ModalScript& fill(const std::map<QString, QString>& fields, const QString& button = "OK");
    // Chooses this path in the next file dialog ("" cancels).
    ModalScript& choose_file(const QString& path);
    // The next viewer request is refused.
    ModalScript& refuse_viewer();

    // Called with each dialog before it is filled and answered, to read what it shows.
    std::function<void(QDialog&)> look_at_dialog;
    // Called with each request as it comes, to read the state it comes in.
    std::function<void(const Modal::Request&)> look_at_request;

    // Titles of the requests seen, in order.
    QStringList titles() const;
    // Requests of one kind, in order.
    std::vector<Modal::Request> of_kind(Modal::Request::Kind kind) const;
    // True when every queued answer was used.
    bool done() const { return answers_.empty(); }

private:
    struct Answer {
        QString reply;
        std::map<QString, QString> fields;
    };
    QString respond(const Modal::Request& request);

    std::deque<Answer> answers_;
};
