#pragma once

#include <QGuiApplication>

// A wait cursor over every window for as long as it lives: a long report
// build or PDF write shows that the window is busy, and the cursor comes back
// however the work ends, a thrown failure included.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
