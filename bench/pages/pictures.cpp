// "Graphical Control Structure": the project's three pictures, the
// placeholder where a slot is empty.
#include "Page_Family.h"

#include "Constant.h"
#include "Base/Paths.h"
#include "app.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

// Fills the three picture labels from the project's 'STPA_2' files. A slot with no usable file
// shows the default image.
void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    QString paths[3];
    f.each("SELECT order_file, file_path FROM project_files "
           "WHERE id_project = ? AND identification = 'STPA_2' AND order_file IN (1, 2, 3) "
           "ORDER BY order_file, id",
           {f.id_project()}, [&](const SQLite::Statement& row) {
               // order_file is limited to 1, 2 and 3 by the query, so the index is always 0 to 2.
               QString& path = paths[row.getColumn(0).getInt() - 1];
               // Rows of a slot arrive in id order and only an empty slot is written, so the first
               // non-empty path wins. For example, slot 2 with rows ("" at id 5, "a.png" at id 7)
               // keeps "a.png".
               if (path.isEmpty())
                   path = column_text(row, 1);
           });
    QLabel* const labels[] = {ui.label_image_pic_one, ui.label_image_pic_two,
                              ui.label_image_pic_three};
    for (int slot = 0; slot < 3; ++slot) {
        const QString& path =
            paths[slot].isEmpty() ? QString::fromLatin1(Constant::DEFAULT_IMAGE_PATH) : paths[slot];
        // Stored paths go through Paths::disk_path before the image is read.
        labels[slot]->setPixmap(QPixmap::fromImage(QImage(Paths::disk_path(path))));
    }
}

Page_Family make()
{
    return {"Graphical Control Structure",
            {0, 4},
            [](MainWindow& window) { window.load_tabwidget_safety(4); },
            floor,
            {"label_image_pic_one", "label_image_pic_two", "label_image_pic_three"}};
}

// Registers the page when the file's statics are initialised, through make.
const Page_Family_Registration registration(make);

}  // namespace
