#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

// The dialog in which a requirement on one performance resource is written or
// edited, under a description of what it is for. It checks nothing; after an
// accepted Modal::exec the caller reads the text.
class Pef_Resource_Requiremnt : public QDialog {
public:
    Pef_Resource_Requiremnt(const QString& description_text, const QString& requirement_text,
                            QWidget* parent = nullptr);

    QLabel* description = nullptr;  // "Description: " and the description
    QPlainTextEdit* requirement = nullptr;

    QString requirement_text() const;

private:
    void gui_init(const QString& description_text, const QString& requirement_text);
};
