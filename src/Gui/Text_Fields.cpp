/*
 * Raises the length cap on a widget and on every line edit inside it. Only fields still at
 * QLineEdit's default cap change.
 */
#include "Gui/Text_Fields.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

namespace TextFields {
namespace {
// QLineEdit's own default.
constexpr int DEFAULT_MAX_LENGTH = 32767;
}  // namespace

void lift_length_limit(QWidget& root)
{
    QList<QLineEdit*> fields = root.findChildren<QLineEdit*>();
    if (auto* self = qobject_cast<QLineEdit*>(&root))
        fields.prepend(self);
    // A cap set on purpose to exactly 32767 is lifted too, because it cannot be told apart from
    // the default.
    for (QLineEdit* field : fields)
        if (field->maxLength() == DEFAULT_MAX_LENGTH)
            field->setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace TextFields
