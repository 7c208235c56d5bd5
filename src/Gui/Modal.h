#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// Every modal interaction of the system goes through here: message boxes,
// dialogs, the file dialog, and handing a file to the desktop's viewer. By
// default each one runs for real (a nested event loop until the analyst
// answers). A test installs a responder instead and answers each request as
// the analyst would; the boxes and dialogs are still built for real, so the
// test reads what the analyst would see and presses a real button.
//
// In a handler:
//
//     showdialog("Error on save", "Fill the field with description");   // OK only
//
//     if (Modal::confirm("Delete Goal", "Are you sure that you want delete register G-1?")) ...
//
//     const QString choice = Modal::ask(QMessageBox::Information, "Change recommendation",
//                                       "Do you want to update or delete this recommendation?",
//                                       {"Update", "Delete", "Cancel"});
//     if (choice == "Update") ...
//
//     CausalFactorDialog dialog(...);          // builds its widgets, each with an object name
//     if (Modal::exec(dialog) == QDialog::Accepted) ... read the dialog's fields ...
//
//     const QString path = Modal::open_file_name("Open file", "./Files", "Images (*.jpeg *.jpg)");
//     if (path.isEmpty()) return;               // cancelled
//
// In a test:
//
//     Modal::set_responder([&](const Modal::Request& r) -> QString {
//         seen.push_back(r);                     // r.title, r.text, r.buttons, r.icon
//         if (r.kind == Modal::Request::Kind::Dialog)
//             r.dialog->findChild<QLineEdit*>("name")->setText("Pump");
//         return "OK";                           // the button to press
//     });
//     ... drive the window ...
//     Modal::set_responder({});
//
// tests/support/ModalScript.h wraps this in a queue of answers that also
// records every request.
namespace Modal {

// One modal request, as a test sees it.
struct Request {
    enum class Kind { Message, Dialog, OpenFile, Viewer };
    Kind kind = Kind::Message;
    QString title;                                 // window title (Message, Dialog, OpenFile)
    QString text;                                  // Message: the text shown
    QMessageBox::Icon icon = QMessageBox::NoIcon;  // Message
    QStringList buttons;                           // Message, Dialog: button texts, in order
    QDialog* dialog = nullptr;  // Dialog: the live dialog, to fill by object name
    QString directory;          // OpenFile: the folder it starts in
    QString filter;             // OpenFile: the name filter
    QString path;               // Viewer: the file handed to the desktop
};

// The answer to a request:
// - Message, Dialog: the text of the button to press; "" closes the box or
//   dialog without one (a dialog is then rejected). A text that no button
//   has is an error (std::invalid_argument).
// - OpenFile: the chosen path; "" cancels.
// - Viewer: "" when the desktop opened the file, any other text when it
//   refused.
using Responder = std::function<QString(const Request&)>;

// Installs a responder; an empty one restores the real modal runs.
void set_responder(Responder responder);

// A message box with no parent window. "OK", "Cancel", "Yes" and "No" are
// Qt's standard buttons; any other text is a button of its own. Returns the
// text of the button pressed, as given here, or "" when the box was closed
// without one. Texts are shown as plain text, never as mark-up.
QString ask(QMessageBox::Icon icon, const QString& title, const QString& text,
            const QStringList& buttons);

// The usual deletion question: information icon, OK and Cancel (or the two
// texts given); true when the first button was pressed.
bool confirm(const QString& title, const QString& text, const QString& yes = QStringLiteral("OK"),
             const QString& no = QStringLiteral("Cancel"));

// Runs a dialog modally; returns its result (QDialog::Accepted or Rejected).
int exec(QDialog& dialog);

// The file dialog for one existing file; the chosen path, or "" when cancelled.
QString open_file_name(const QString& title, const QString& directory, const QString& filter);

// Hands a file on disk to the desktop's default application and returns at
// once; false when the desktop refused.
bool open_in_viewer(const QString& path);

}  // namespace Modal

// The information box every page reports through: no parent window, the
// information icon, the title, the message and one OK button; returns once
// the analyst has closed it.
void showdialog(const QString& title, const QString& message);
