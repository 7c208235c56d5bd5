#include "Gui/Guard.h"

#include "Base/Stdout.h"
#include "Database/DB.h"
#include "Gui/Modal.h"

#include <QString>

#include <optional>

#include <exception>
#include <utility>

namespace Guard {
namespace {

Observer& observer()
{
    static Observer current;
    return current;
}

int depth = 0;

// The first database failure of the handlers set off by one action of the
// analyst; told once that action is over.
std::optional<QString> pending_database_error;

// The log is one line per message.
void print_failure(const char* what)
{
    QString line = QString::fromUtf8(what);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Stdout::print_line(line);
}

// A database failure reaches the analyst as one box, beside the printed line.
void tell_database_failure()
{
    const QString text = *pending_database_error;
    pending_database_error.reset();
    try {
        Modal::ask(QMessageBox::Critical, QStringLiteral("Error"), text, {QStringLiteral("OK")});
    } catch (const std::exception& e) {
        print_failure(e.what());
    }
}

}  // namespace

void set_observer(Observer o)
{
    observer() = std::move(o);
}

void run(const char* name, const std::function<void()>& handler)
{
    if (observer())
        observer()(Call{Call::Kind::Handler, name, depth});
    ++depth;
    try {
        handler();
    } catch (const DB::Error& e) {
        print_failure(e.what());
        if (!pending_database_error)
            pending_database_error = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        print_failure(e.what());
    } catch (...) {
        print_failure("Unknown error");
    }
    --depth;
    if (depth == 0 && pending_database_error)
        tell_database_failure();
}

void note_loader(const char* name)
{
    if (observer())
        observer()(Call{Call::Kind::Loader, name, depth});
}

}  // namespace Guard
