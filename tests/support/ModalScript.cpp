/*
 * Answers every modal request from a queue of scripted replies and keeps a copy of each request
 * with its dialog pointer cleared. A reply may carry field values, which are written into the
 * dialog by object name before the reply text is returned. When the queue is empty, a message gets
 * Cancel if it offers one and otherwise its first button; every other kind gets an empty reply.
 */
#include "support/ModalScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <stdexcept>

ModalScript::ModalScript()
{
    Modal::set_responder([this](const Modal::Request& r) { return respond(r); });
}

ModalScript::~ModalScript()
{
    Modal::set_responder({});
}

ModalScript& ModalScript::answer(const QString& button)
{
    answers_.push_back({button, {}});
    return *this;
}

ModalScript& ModalScript::fill(const std::map<QString, QString>& fields, const QString& button)
{
    answers_.push_back({button, fields});
    return *this;
}

// A file choice is simply the path queued as the reply text.
ModalScript& ModalScript::choose_file(const QString& path)
{
    answers_.push_back({path, {}});
    return *this;
}

// Refusing the viewer is the fixed reply "refused".
ModalScript& ModalScript::refuse_viewer()
{
    answers_.push_back({QStringLiteral("refused"), {}});
    return *this;
}

QStringList ModalScript::titles() const
{
    QStringList out;
    for (const Modal::Request& r : seen)
        out << r.title;
    return out;
}

std::vector<Modal::Request> ModalScript::of_kind(Modal::Request::Kind kind) const
{
    std::vector<Modal::Request> out;
    for (const Modal::Request& r : seen)
        if (r.kind == kind)
            out.push_back(r);
    return out;
}

namespace {
// Looks the child up by name once and tries each widget type in turn. A check box is checked only
// for "1". A list takes comma-separated row numbers, e.g. "0,2" selects rows 0 and 2 without
// clearing other selections. An unknown name or row throws std::invalid_argument.
void set_field(QDialog* dialog, const QString& name, const QString& value)
{
    QObject* field = dialog->findChild<QObject*>(name);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(value);
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        text->setPlainText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        plain->setPlainText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setCurrentIndex(combo->findText(value));
    else if (auto* check = qobject_cast<QCheckBox*>(field))
        check->setChecked(value == QLatin1String("1"));
    else if (auto* rows = qobject_cast<QListWidget*>(field))
        for (const QString& row : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QListWidgetItem* item = rows->item(row.toInt());
            if (!item)
                throw std::invalid_argument("the list " + name.toStdString() + " has no row " +
                                            row.toStdString());
            item->setSelected(true);
        }
    else
        throw std::invalid_argument("the dialog has no field " + name.toStdString());
}
}  // namespace

QString ModalScript::respond(const Modal::Request& request)
{
    // The request hook runs before recording, and the dialog hook runs before any field is set, so
    // both see the dialog as the code under test built it.
    if (look_at_request)
        look_at_request(request);
    Modal::Request record = request;
    // Recorded copies drop the pointer, so `seen` never refers to a dialog after its request.
    record.dialog = nullptr;
    seen.push_back(record);
    if (request.dialog && look_at_dialog)
        look_at_dialog(*request.dialog);

    if (answers_.empty()) {
        switch (request.kind) {
        case Modal::Request::Kind::Message:
            if (request.buttons.contains(QStringLiteral("Cancel")))
                return QStringLiteral("Cancel");
            // QStringList::value gives an empty string when the message has no buttons.
            return request.buttons.value(0);
        case Modal::Request::Kind::Dialog:
        case Modal::Request::Kind::OpenFile:
        case Modal::Request::Kind::Viewer: return QString();
        }
    }
    // Answers are consumed strictly in queue order, whatever kind of request arrives.
    const Answer next = answers_.front();
    answers_.pop_front();
    for (const auto& [name, value] : next.fields)
        set_field(request.dialog, name, value);
    return next.reply;
}
