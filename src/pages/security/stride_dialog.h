#pragma once

#include "Objects/security/Stride_control.h"

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The modal dialog in which a STRIDE recommendation is written, on creation
// and on update. The performance pages open it with `show_pef_requirement`
// set, which adds the field `pef_req`. The caller reads the fields after an
// accepted run; the stored priority id is comboBox's index + 1.
class StrideDialog : public QDialog {
public:
    StrideDialog(const QString& title_text, const QString& category, const QString& interaction,
                 const QString& description_text, const QString& justification_text,
                 int priority_index, const QString& mechanism_text,
                 std::vector<Stride_control> controls, bool show_pef_requirement = false,
                 const QString& pef_requirement = QString(), QWidget* parent = nullptr);

    QLineEdit* title = nullptr;
    QPlainTextEdit* description = nullptr;
    QPlainTextEdit* justification = nullptr;
    QPlainTextEdit* mechanism = nullptr;
    QPlainTextEdit* pef_req = nullptr;  // only with show_pef_requirement
    QComboBox* comboBox = nullptr;

    // Kept as given; the dialog does not show them.
    std::vector<Stride_control> list_of_controls;

    // The priority id of the chosen combo row (index + 1).
    int priority_id() const;

private:
    void gui_init(const QString& title_text, const QString& category, const QString& interaction,
                  const QString& description_text, const QString& justification_text,
                  int priority_index, const QString& mechanism_text, bool show_pef_requirement,
                  const QString& pef_requirement);
};
