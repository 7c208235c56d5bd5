#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

// The dialog in which a business requirement is written or edited, with its
// business performance requirement. It checks nothing; after an accepted
// Modal::exec the caller reads the two texts.
class Performance_Saf_Sec_Bus : public QDialog {
public:
    Performance_Saf_Sec_Bus(const QString& controller_name, const QString& requirement_text,
                            const QString& pef_req_text, QWidget* parent = nullptr);

    QLabel* controller = nullptr;  // "Controller: " and the name
    QPlainTextEdit* requirement = nullptr;
    QPlainTextEdit* pef_req = nullptr;

    QString requirement_text() const;
    QString pef_req_text() const;

private:
    void gui_init(const QString& controller_name, const QString& requirement_text,
                  const QString& pef_req_text);
};
