/*
 * Runs every modal interaction either for real or through the installed responder, and builds the
 * boxes and dialogs the same way in both cases. The function-local Responder set by set_responder
 * chooses the path on each call; an empty one means a real run. ask turns the four standard labels
 * into Qt buttons and any other label into an accept-role button, then returns the label of the
 * button clicked. exec first lifts the line-edit length limits and then, under a responder,
 * presses the named button, so the dialog's own connections set its result.
 */
#include "Gui/Modal.h"

#include "Gui/Text_Fields.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>
#include <utility>
#include <vector>

namespace Modal {
namespace {

// A function-local static exists from its first use, whatever order static initialization runs in.
Responder& responder()
{
    static Responder current;
    return current;
}

// Button texts as the analyst reads them ("&Yes" shows as "Yes").
QString shown_text(const QAbstractButton* button)
{
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return text;
}

// Any other label returns NoButton, which ask takes as the sign to add a button of its own with
// that text.
QMessageBox::StandardButton standard_button(const QString& text)
{
    if (text == QLatin1String("OK"))
        return QMessageBox::Ok;
    if (text == QLatin1String("Cancel"))
        return QMessageBox::Cancel;
    if (text == QLatin1String("Yes"))
        return QMessageBox::Yes;
    if (text == QLatin1String("No"))
        return QMessageBox::No;
    return QMessageBox::NoButton;
}

}  // namespace

void set_responder(Responder r)
{
    responder() = std::move(r);
}

QString ask(QMessageBox::Icon icon, const QString& title, const QString& text,
            const QStringList& buttons)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::PlainText);
    // Pairs each button with the label it was given; the answer and the return value are matched
    // on that label, not on the button's shown text.
    std::vector<std::pair<QAbstractButton*, QString>> made;
    for (const QString& label : buttons) {
        const QMessageBox::StandardButton standard = standard_button(label);
        QAbstractButton* button = standard != QMessageBox::NoButton
                                      ? box.addButton(standard)
                                      : box.addButton(label, QMessageBox::AcceptRole);
        made.emplace_back(button, label);
    }

    if (!responder()) {
        box.exec();
    } else {
        Request request;
        request.kind = Request::Kind::Message;
        request.title = box.windowTitle();
        request.text = box.text();
        request.icon = box.icon();
        request.buttons = buttons;
        // The box is never shown on this path; the responder reads everything it needs from the
        // request.
        const QString answer = responder()(request);
        // An empty answer presses nothing, so clickedButton stays null and ask returns an empty
        // string.
        if (!answer.isEmpty()) {
            QAbstractButton* target = nullptr;
            // If two buttons share a label, the last one made is the one pressed.
            for (const auto& [button, label] : made)
                if (label == answer)
                    target = button;
            if (!target)
                throw std::invalid_argument(QStringLiteral("the box \"%1\" has no button \"%2\"")
                                                .arg(title, answer)
                                                .toStdString());
            // After click() the box reports this button as clickedButton, which the loop below
            // reads.
            target->click();
        }
    }

    // Example: with buttons {"Update", "Delete", "Cancel"} and Delete pressed, this returns
    // "Delete"; a box closed without a button returns "".
    for (const auto& [button, label] : made)
        if (box.clickedButton() == button)
            return label;
    return QString();
}

bool confirm(const QString& title, const QString& text, const QString& yes, const QString& no)
{
    // Only the yes label counts: the no label, or closing the box, gives false.
    return ask(QMessageBox::Information, title, text, {yes, no}) == yes;
}

int exec(QDialog& dialog)
{
    // Runs before either path, so a test and a real run see the same field limits.
    TextFields::lift_length_limit(dialog);
    if (!responder())
        return dialog.exec();

    Request request;
    request.kind = Request::Kind::Dialog;
    request.title = dialog.windowTitle();
    request.dialog = &dialog;
    // findChildren searches all descendants, so buttons inside nested widgets are offered too.
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons)
        request.buttons << shown_text(button);
    // Preset so that a pressed button whose connections neither accept nor reject the dialog
    // leaves Rejected as the result.
    dialog.setResult(QDialog::Rejected);

    const QString answer = responder()(request);
    if (answer.isEmpty()) {
        dialog.reject();
        return dialog.result();
    }
    for (QAbstractButton* button : buttons) {
        // Matching uses the shown text without '&'; when two buttons share a text, the first one
        // found is pressed.
        if (shown_text(button) == answer) {
            // The dialog's own connections decide what the button does.
            button->click();
            return dialog.result();
        }
    }
    throw std::invalid_argument(QStringLiteral("the dialog \"%1\" has no button \"%2\"")
                                    .arg(dialog.windowTitle(), answer)
                                    .toStdString());
}

QString open_file_name(const QString& title, const QString& directory, const QString& filter)
{
    if (!responder())
        return QFileDialog::getOpenFileName(nullptr, title, directory, filter);

    Request request;
    request.kind = Request::Kind::OpenFile;
    request.title = title;
    request.directory = directory;
    request.filter = filter;
    return responder()(request);
}

bool open_in_viewer(const QString& path)
{
    if (!responder())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));

    Request request;
    request.kind = Request::Kind::Viewer;
    request.path = path;
    // Any non-empty answer stands for the desktop refusing to open the file.
    return responder()(request).isEmpty();
}

}  // namespace Modal

void showdialog(const QString& title, const QString& message)
{
    Modal::ask(QMessageBox::Information, title, message, {QStringLiteral("OK")});
}
