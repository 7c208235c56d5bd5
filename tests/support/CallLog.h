#pragma once

#include "Gui/Guard.h"

#include <QString>
#include <QStringList>

#include <vector>

// Records, for its lifetime, every guarded handler and every page loader of
// the tab dispatch, in the order they start.
class CallLog {
public:
    struct Entry {
        Guard::Call::Kind kind;
        QString name;
        int depth;
    };
    std::vector<Entry> entries;

    CallLog();
    ~CallLog();
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;

    void clear() { entries.clear(); }
    // Handlers set off directly by the test (not nested in another handler).
    QStringList top_handlers() const;
    // Every handler, nested ones too.
    QStringList handlers() const;
    // Page loaders run by the tab dispatch.
    QStringList loaders() const;
};
