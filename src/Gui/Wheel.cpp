#include "Gui/Wheel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

namespace Wheel {
namespace {

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        // Not accepted: Qt hands the event on to the parent widgets.
        event->ignore();
        return true;
    }
};

// One filter for the whole program; it lives as long as the application.
Filter* filter()
{
    static Filter* instance = new Filter(QCoreApplication::instance());
    return instance;
}

}  // namespace

void suppress(QComboBox* combo)
{
    combo->installEventFilter(filter());
}

void suppress(QAbstractItemView* list)
{
    list->viewport()->installEventFilter(filter());
}

}  // namespace Wheel
