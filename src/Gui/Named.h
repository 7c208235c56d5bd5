#pragma once

#include <QLatin1String>
#include <QObject>

// A member that holds a widget, with the object name it is found by: the
// member's own name, so the two cannot drift apart. In a form or a dialog:
//
//     NAMED(button_saf_new_loss) = new QPushButton(box);
//     NAMED(name) = new QLineEdit(this);
//
// sets the member and names the widget "button_saf_new_loss" (and "name").
// A Named can also be handed to a builder that fills several members.
template <class W>
struct Named {
    W** member = nullptr;
    const char* name = nullptr;

    // Names the widget, stores it in the member, and returns it.
    template <class Widget>
    W* operator=(Widget* widget) const
    {
        widget->setObjectName(QLatin1String(name));
        *member = widget;
        return widget;
    }

    W* operator->() const { return *member; }
    operator W*() const { return member ? *member : nullptr; }
    // False for a Named left empty (a part that a builder may leave out).
    bool present() const { return member != nullptr; }
};

template <class W>
Named<W> named_member(W*& member, const char* name)
{
    return Named<W>{&member, name};
}

#define NAMED(member) named_member(member, #member)
