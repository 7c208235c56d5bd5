// Times the STPA report of the large generated project on screen and as PDF,
// next to a floor measured in the same run: its rows read with plain queries
// on one connection, plus the same text laid out with Qt alone (the same
// labels built directly; the same paragraphs as one QTextDocument printed to
// a QPdfWriter). Options: --runs N (median of N runs, 5 by default), --keep
// (keep the temporary working folder with the written reports).

#include "Measure.h"
#include "Project_Generator.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Project_Files.h"
#include "Tools/PdfTools.h"
#include "Base/Stdout.h"
#include "pages/screen_report.h"
#include "reports/stpa_report.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <SQLiteCpp/Database.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

void line(const QString& text)
{
    // All benchmark output goes through Stdout, including the error line in main.
    Stdout::print_line(text);
}

QString ms(double value)
{
    // Two decimals are used below 10 ms and one at or above it. For example, 3.456 gives "3.46"
    // and 12.34 gives "12.3".
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

// Every row the STPA report reads, in bulk statements on one connection.
const std::vector<std::string> kPlainReads = {
    "SELECT id, name, description, begin_date FROM projects WHERE id = ?1",
    "SELECT id, id_goal, description FROM goals WHERE id_project = ?1 ORDER BY id_goal, id",
    "SELECT id, id_assumption, description FROM assumptions WHERE id_project = ?1 ORDER BY id",
    "SELECT id, id_loss, description FROM losses WHERE id_project = ?1 ORDER BY id_loss",
    "SELECT h.id, h.id_hazard, h.description, l.id_loss FROM hazards h "
    "LEFT JOIN hazards_losses hl ON hl.id_hazard = h.id LEFT JOIN losses l ON l.id = hl.id_loss "
    "WHERE h.id_project = ?1 ORDER BY h.id_hazard, l.id_loss",
    "SELECT c.id, c.id_safety_constraint, c.description, h.id_hazard FROM safety_constraints c "
    "LEFT JOIN safety_constraints_hazards ch ON ch.id_constraint = c.id "
    "LEFT JOIN hazards h ON h.id = ch.id_hazard "
    "WHERE c.id_project = ?1 ORDER BY c.id_safety_constraint, h.id_hazard",
    "SELECT id, id_thing, name, is_external_component FROM components "
    "WHERE id_project = ?1 AND id_thing IN (1, 2, 3, 4, 7) ORDER BY id_thing, id",
    "SELECT r.id, r.id_screen, r.description, c.id_safety_constraint FROM responsibility r "
    "LEFT JOIN responsibility_ssc s ON s.id_responsibility = r.id "
    "LEFT JOIN safety_constraints c ON c.id = s.id_constraint "
    "WHERE r.id_project = ?1 ORDER BY r.id_controller, r.id",
    // Every link, once from its source and once from its destination.
    "SELECT l.id, s.name, d.name FROM components_links l "
    "JOIN components s ON s.id = l.id_component_src JOIN components d ON d.id = "
    "l.id_component_dst WHERE s.id_project = ?1 ORDER BY l.id_component_src, l.id",
    "SELECT l.id, s.name, d.name FROM components_links l "
    "JOIN components s ON s.id = l.id_component_src JOIN components d ON d.id = "
    "l.id_component_dst WHERE d.id_project = ?1 ORDER BY l.id_component_dst, l.id",
    "SELECT v.id, a.name FROM components_links_var v JOIN actions_component a ON a.id = v.id_act "
    "WHERE a.id_project = ?1 ORDER BY v.id_link, v.id",
    "SELECT v.id, x.name, vv.value FROM components_links_var v JOIN variables x ON x.id = "
    "v.id_var LEFT JOIN variables_values vv ON vv.id_variable = x.id "
    "WHERE x.id_project = ?1 ORDER BY v.id_link, v.id, vv.id",
    "SELECT vv.id, vv.value FROM components p JOIN components ch ON ch.comp_father = p.id "
    "JOIN variables x ON x.id_component = ch.id JOIN variables_values vv ON vv.id_variable = x.id "
    "WHERE p.id_project = ?1 AND p.id_thing = 3 ORDER BY ch.id_thing, vv.id",
    "SELECT u.id, c.name, t.description, a.name, u.description FROM saf_uca u "
    "JOIN components c ON c.id = u.id_controller JOIN saf_uca_type t ON t.id = u.id_uca_type "
    "JOIN actions_component a ON a.id = u.id_control_action "
    "WHERE c.id_project = ?1 AND u.is_hazardous = 1 AND c.is_external_component = 0 "
    "ORDER BY c.name, u.id",
    "SELECT x.id, v.name, vv.value FROM saf_uca_context x JOIN saf_uca u ON u.id = x.id_uca "
    "JOIN components c ON c.id = u.id_controller LEFT JOIN variables v ON v.id = x.id_variable "
    "LEFT JOIN variables_values vv ON vv.id = x.id_value WHERE c.id_project = ?1 "
    "ORDER BY x.id_uca, x.id",
    "SELECT x.id, h.id_hazard FROM saf_uca_hazard x JOIN hazards h ON h.id = x.id_hazard "
    "WHERE h.id_project = ?1 ORDER BY x.id_uca, x.id",
    "SELECT r.id, s.name, d.name, r.classification, r.cause, r.requirement, r.mechanism "
    "FROM saf_loss_scenario_req r JOIN components s ON s.id = r.id_comp_src "
    "JOIN components d ON d.id = r.id_comp_dst WHERE r.id_project = ?1 "
    "AND s.is_external_component = 0 AND d.is_external_component = 0 ORDER BY r.id",
    "SELECT l.id, s.name, d.name FROM components_links l "
    "JOIN components s ON s.id = l.id_component_src JOIN components d ON d.id = "
    "l.id_component_dst WHERE s.id_project = ?1 AND ((s.id_thing = 2 AND d.id_thing = 3) "
    "OR (s.id_thing = 3 AND d.id_thing = 4)) AND NOT EXISTS "
    "(SELECT 1 FROM components_links_var v WHERE v.id_link = l.id) ORDER BY l.id",
    "SELECT id, file_path FROM project_files WHERE id_project = ?1 ORDER BY order_file",
};

Tally plain_reads(SQLite::Database& connection, int id_project)
{
    Tally all;
    for (const std::string& sql : kPlainReads) {
        const Tally one = run_plain(connection, sql, {id_project});
        all.ids.insert(all.ids.end(), one.ids.begin(), one.ids.end());
    }
    return all;
}

// The scroll area as the page has it, shown, so that the report is laid out.
struct Page {
    QScrollArea area;
    Page()
    {
        // A fixed size with the horizontal scroll bar always off gives word-wrapped labels a fixed
        // width, so layout work is comparable between runs.
        area.resize(1200, 700);
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The area is shown so that its contents are laid out at all.
        area.show();
    }
    // Runs pending events, so layout and painting happen inside the timed work rather than later.
    void settle() { QApplication::processEvents(); }
};

// What a label of each kind is, read from the report once, before timing.
struct LabelLook {
    QString text;
    QFont font;
    Qt::Alignment alignment;
    // Holds a file path for picture items and stays empty for labels. qt_labels uses an empty path
    // to build a text label.
    QString picture;
};

std::vector<LabelLook> label_looks(const Reports::ReportItems& items)
{
    std::vector<LabelLook> looks;
    for (const Reports::ReportItem& item : items) {
        if (item.kind == Reports::ItemKind::Picture) {
            // For picture items, the path is taken from the first line of the item's text.
            looks.push_back({QString(), QFont(), Qt::AlignLeft, item.text.lines().first()});
            continue;
        }
        QLabel* label = Reports::label_for(item);
        looks.push_back({label->text(), label->font(), label->alignment(), QString()});
        delete label;
    }
    return looks;
}

// The same labels, built with Qt alone.
void qt_labels(QScrollArea& area, const std::vector<LabelLook>& looks)
{
    // Mirrors the report's structure: a top widget, one untitled group box and a vertical list of
    // labels.
    auto* top = new QWidget;
    auto* top_layout = new QVBoxLayout(top);
    auto* box = new QGroupBox(QString(), top);
    auto* layout = new QVBoxLayout(box);
    top_layout->addWidget(box);
    for (const LabelLook& look : looks) {
        auto* label = new QLabel;
        if (!look.picture.isEmpty()) {
            // Backslashes become slashes, because add_pictures stores paths as "Files\\name".
            const QImage image(QString(look.picture).replace('\\', '/'));
            label->setPixmap(
                QPixmap::fromImage(image).scaled(1000, 1000 * image.height() / image.width(),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            label->setTextFormat(Qt::PlainText);
            label->setText(look.text);
            label->setFont(look.font);
            label->setAlignment(look.alignment);
            label->setWordWrap(true);
        }
        layout->addWidget(label);
    }
    // The area owns the new widget, so it is destroyed along with the Page at the end of each
    // timed run.
    area.setWidget(top);
}

// The same paragraphs and pictures as one QTextDocument, printed page by page.
void qt_pdf(const std::vector<PdfTools::PdfElement>& elements, const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + file.toStdString());
    // The page is Letter, portrait, with margins of 72 points on the left, top and right and 18
    // points at the bottom.
    QPdfWriter writer(&out);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(72, 72, 72, 18), QPageLayout::Point));
    // unit converts points to device pixels. At a resolution of 1200 dpi, for example, it is 1200
    // / 72, about 16.67.
    const qreal unit = writer.resolution() / 72.0;
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);

    QTextDocument document;
    // Text is laid out against the writer, so font metrics match the PDF device rather than the
    // screen.
    document.documentLayout()->setPaintDevice(&writer);
    // Document pages are sized in device pixels, so each one maps onto the painter slice drawn
    // below.
    document.setPageSize(QSizeF(page.width() * unit, page.height() * unit));
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    // Space elements add up into the top margin of the next block, and trailing space is dropped.
    // For example, spaces of 6 and 4 points give the next block a margin of 10 × unit.
    qreal space = 0;
    bool first = true;
    int picture = 0;
    for (const PdfTools::PdfElement& e : elements) {
        if (e.kind == PdfTools::PdfElement::Kind::Space) {
            space += e.height * unit;
            continue;
        }
        QTextBlockFormat block;
        block.setTopMargin(space);
        space = 0;
        // An empty QTextDocument already holds one block. Formatting that block avoids leaving an
        // empty first paragraph.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        if (e.kind == PdfTools::PdfElement::Kind::Picture) {
            // Each picture gets its own resource name (picture0, picture1 and so on) so that
            // images do not replace one another.
            const QString name = QString("picture%1").arg(picture++);
            document.addResource(QTextDocument::ImageResource, QUrl(name), e.image);
            QTextImageFormat image;
            image.setName(name);
            image.setWidth(e.width * unit);
            image.setHeight(e.height * unit);
            cursor.insertImage(image);
            continue;
        }
        QTextCharFormat format;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(e.point_size);
        font.setBold(e.bold);
        format.setFont(font);
        QStringList lines;
        for (const QString& text : e.lines)
            lines << PdfTools::flow_line(text);
        // A line separator breaks lines inside one block, so the element's lines form a single
        // paragraph with one format.
        cursor.insertText(lines.join(QChar(QChar::LineSeparator)), format);
    }
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("cannot start the PDF");
    const qreal height = page.height() * unit;
    // Page i is drawn by shifting the painter up by i page heights and drawing only that slice of
    // the document.
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * height);
        document.drawContents(&painter, QRectF(0, i * height, page.width() * unit, height));
        painter.restore();
    }
    painter.end();
}

void add_pictures(int id_project)
{
    // Writes three plain-colour 1600x1000 PNGs under Files/ and records them as project files in
    // slots 1 to 3, with backslash paths.
    for (int slot = 1; slot <= 3; ++slot) {
        QImage image(1600, 1000, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(slot * 90, 120, 200));
        const QString name = QString("%1_picture_%2.png").arg(id_project).arg(slot);
        if (!image.save("Files/" + name))
            throw std::runtime_error("cannot save a picture");
        DB_Project_Files::insert_control_srtucture_file(id_project, "Files\\" + name, "x", slot);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        // --runs needs a positive integer after it. Anything else, such as "--runs 0", falls
        // through to the usage message and exit code 2.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--keep]\n", argv[0]);
            return 2;
        }
    }
    // The offscreen platform is used unless one is already set. This must happen before
    // QApplication is created, which chooses the platform.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    try {
        Usage_Counter::install();
        QTemporaryDir dir;
        if (!dir.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        // With --keep the folder survives the run, and its path is printed.
        dir.setAutoRemove(!keep);
        if (keep)
            line("Working folder (kept, with the written reports): " + dir.path());
        QDir root(dir.path());
        for (const char* folder : {"Database", "Files", "Reports", "Images", "Ontologies"})
            root.mkpath(folder);
        // From here on, relative paths such as "Files/" and "Reports/floor.pdf" resolve inside the
        // temporary folder.
        QDir::setCurrent(dir.path());

        // Output is silenced during schema creation and project generation, then the sink is
        // cleared again.
        Stdout::set_sink([](const QString&) {});
        if (!DB::create_all_tables())
            throw std::runtime_error("the schema start-up failed");
        const Generated_Project project = Project_Generator::generate(1);
        Stdout::set_sink({});
        add_pictures(project.id_project);
        const int id = project.id_project;

        // What the floors lay out: the report's own texts, read once.
        const Reports::ReportItems screen_items =
            Reports::stpa_report(id, Reports::StpaSwitches::screen(), QString());
        const std::vector<LabelLook> looks = label_looks(screen_items);
        PdfTools::load_STPA_report(id, "now");
        // load_STPA_report fills PdfTools::pdf_report_list, and a copy is taken here as the input
        // for qt_pdf.
        const std::vector<PdfTools::PdfElement> elements = PdfTools::pdf_report_list;
        line(QString("STPA report of the generated project: %1 labels on screen, %2 PDF elements")
                 .arg(looks.size())
                 .arg(elements.size()));

        // One untimed run first: fonts, caches and the file system warm up.
        const auto timed = [runs](const std::function<void()>& work) {
            work();
            // The result is the median over runs calls, each timed after the warm-up call.
            return median_ms(runs, work);
        };
        // The read-only connection is opened once, outside the timing, so only the statements are
        // measured.
        SQLite::Database connection(Constant::DB_FILE, SQLite::OPEN_READONLY);
        Tally rows;
        // Each run reassigns rows, so the count printed later is from the last run.
        const double reads_ms = timed([&] { rows = plain_reads(connection, id); });

        // This builds the report's content only, with no widgets, so the time covers its reads and
        // the model.
        const double model_ms =
            timed([&] { Reports::stpa_report(id, Reports::StpaSwitches::screen(), QString()); });

        // Creating, showing and destroying the Page happens inside each run, both for the report
        // and for the Qt-only floor.
        const double screen_ms = timed([&] {
            Page page;
            Reports::show_report(
                page.area, Reports::stpa_report(id, Reports::StpaSwitches::screen(), QString()));
            page.settle();
        });
        const double qt_screen_ms = timed([&] {
            Page page;
            qt_labels(page.area, looks);
            page.settle();
        });

        QString result;
        const double pdf_ms = timed([&] {
            result = PdfTools::generate(PdfTools::Report::Stpa, id, QDateTime::currentDateTime());
        });
        // Only the last run's result is checked, after all the timing.
        if (result.startsWith("Error"))
            throw std::runtime_error(result.toStdString());
        const double qt_pdf_ms = timed([&] { qt_pdf(elements, "Reports/floor.pdf"); });

        // A single extra content load, outside the timing, counts the connections and statements
        // the report uses.
        Usage_Counter::start();
        PdfTools::load_STPA_report(id, "now");
        const Usage usage = Usage_Counter::stop();

        line(QString("plain reads: %1 rows in %2 statements, %3 ms")
                 .arg(rows.rows())
                 .arg(kPlainReads.size())
                 .arg(ms(reads_ms)));
        line(QString("the report's reads: %1 connection(s), %2 statements; content model "
                     "with its reads %3 ms")
                 .arg(usage.connections)
                 .arg(usage.statements)
                 .arg(ms(model_ms)));
        const auto ratio_line = [&](const char* what, double ours, double qt) {
            // The floor is the plain reads plus the Qt-only layout. For example, reads of 20 ms
            // and Qt of 30 ms give a floor of 50 ms, and a report of 100 ms then prints ratio
            // 2.00x.
            const double floor = reads_ms + qt;
            line(QString("%1 report %2 ms, floor %3 ms (reads %4 + Qt alone %5), ratio %6x")
                     .arg(what)
                     .arg(ms(ours))
                     .arg(ms(floor))
                     .arg(ms(reads_ms))
                     .arg(ms(qt))
                     .arg(ours / floor, 0, 'f', 2));
        };
        ratio_line("screen", screen_ms, qt_screen_ms);
        ratio_line("PDF   ", pdf_ms, qt_pdf_ms);
    } catch (const std::exception& e) {
        // Any std::exception in setup or timing is printed with "!!! " and exits with code 1.
        line(QString("!!! ") + e.what());
        return 1;
    }
    return 0;
}
