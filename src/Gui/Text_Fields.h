#pragma once

class QWidget;

// A QLineEdit cuts whatever is typed or pasted beyond 32 767 characters
// without a word. The analyst's texts are never cut: this lifts that default
// limit on every line edit inside `root` (a limit set on purpose stays).
// The form calls it once it is built and Modal::exec on every dialog; a line
// edit built later into the main window needs a call of its own.
namespace TextFields {

void lift_length_limit(QWidget& root);

}  // namespace TextFields
