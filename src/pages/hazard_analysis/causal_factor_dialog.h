#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The recommendation dialog of step 4: the cause, the recommendation and the
// mechanism of one causal factor or saved recommendation, and, when the
// performance pages open it, its safety performance requirement. It checks
// nothing; after an accepted Modal::exec the caller reads the texts.
//
//     CausalFactorDialog dialog(req.cause, req.requirement, req.mechanism, req.name_src,
//                               req.name_dst, req.name_cause, true, req.performance_req);
//     if (Modal::exec(dialog) == QDialog::Accepted)
//         ... dialog.cause_text(), dialog.pef_req_text() ...
class CausalFactorDialog : public QDialog {
public:
    CausalFactorDialog(const QString& cause, const QString& requirement, const QString& mechanism,
                       const QString& name_src, const QString& name_dst,
                       const QString& cause_component, bool show_pef_requirement = false,
                       const QString& performance_req = QString(), QWidget* parent = nullptr);

    // The edits by object name: "cause", "requirement", "mechanism" and,
    // only with the performance field, "pef_req" (else null).
    QPlainTextEdit* cause = nullptr;
    QPlainTextEdit* requirement = nullptr;
    QPlainTextEdit* mechanism = nullptr;
    QPlainTextEdit* pef_req = nullptr;

    QString cause_text() const;
    QString requirement_text() const;
    QString mechanism_text() const;
    // The empty text when the field was not built.
    QString pef_req_text() const;

    // Held for the caller, shown nowhere.
    const QString& cause_component() const { return cause_component_; }

    // The header's text for these ends.
    static QString header_text(const QString& name_src, const QString& name_dst);

private:
    void gui_init(const QString& cause, const QString& requirement, const QString& mechanism,
                  const QString& name_src, const QString& name_dst, bool show_pef_requirement,
                  const QString& performance_req);

    QString cause_component_;
};
