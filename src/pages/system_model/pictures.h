#pragma once

#include <QString>

class QLabel;
class Ui_MainWindow;

// "Graphical Control Structure": three picture slots of the project, each a
// copy in the folder Files named by its stored path.
struct PicturesPage {
    explicit PicturesPage(Ui_MainWindow& ui);

    // The label that shows slot 1, 2 or 3.
    QLabel* label(int slot) const;

private:
    Ui_MainWindow& ui_;
};

// The stored path of the copy of a chosen picture for the current project:
// "Files\" + project id + "_" + time stamp + the file's own extension (".png",
// ".jpg" or ".jpeg", lower-cased); "0" when the file is no such picture.
QString get_file_extension(const QString& chosen, const QString& time_stamp);
