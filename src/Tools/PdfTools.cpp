#include "Tools/PdfTools.h"

#include "Constant.h"
#include "Tools/Dates.h"
#include "Base/Paths.h"
#include "Base/Stdout.h"
#include "reports/performance_report.h"
#include "reports/stpa_report.h"
#include "reports/stride_report.h"

#include <QBuffer>
#include <QFont>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <QTextOption>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace PdfTools {

std::vector<PdfElement> pdf_report_list;

namespace {

// Three no-break spaces: they show, and indent a Text 11 paragraph.
const QString kIndent11 = QString(3, QChar(0x00A0));

void paragraph(qreal point_size, bool bold, QStringList lines)
{
    PdfElement element;
    element.kind = PdfElement::Kind::Paragraph;
    element.point_size = point_size;
    element.bold = bold;
    element.lines = std::move(lines);
    pdf_report_list.push_back(std::move(element));
}

void space(qreal points)
{
    PdfElement element;
    element.kind = PdfElement::Kind::Space;
    element.height = points;
    pdf_report_list.push_back(std::move(element));
}

QStringList prefixed(const QString& prefix, const Reports::ReportText& text)
{
    QStringList lines = text.lines();
    lines.first().prepend(prefix);
    return lines;
}

bool is_flow_space(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\f':
    case '\v':
    // The layout would break the line at these; only explicit breaks may.
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

}  // namespace

void get_label_14_title(const Reports::ReportText& text)
{
    QStringList lines{QString(), QString()};
    lines += text.lines();
    paragraph(14, true, lines);
    space(12);
}

void get_label_12_bold_subtitle(const Reports::ReportText& text)
{
    paragraph(12, true, text.lines());
    space(12);
}

void get_label_12_text(const Reports::ReportText& text)
{
    paragraph(12, false, prefixed(QStringLiteral("  "), text));
    space(24);
}

void get_label_11_text(const Reports::ReportText& text)
{
    paragraph(11, false, prefixed(kIndent11, text));
    space(12);
}

void get_image(const QString& stored_path)
{
    QImageReader reader(Paths::disk_path(stored_path));
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        Stdout::print_line("Error to load image " + stored_path + ": " + reader.errorString());
        get_label_11_text(QStringLiteral(" Error to load image"));
        return;
    }
    PdfElement element;
    element.kind = PdfElement::Kind::Picture;
    element.width = 400;
    element.height = 400.0 * image.height() / image.width();
    element.image = image;
    pdf_report_list.push_back(std::move(element));
    space(12);
}

void add_item(const Reports::ReportItem& item)
{
    using Reports::ItemKind;
    switch (item.kind) {
    case ItemKind::Title14: get_label_14_title(item.text); break;
    case ItemKind::Subtitle12: get_label_12_bold_subtitle(item.text); break;
    case ItemKind::Text12: get_label_12_text(item.text); break;
    case ItemKind::Text11: get_label_11_text(item.text); break;
    case ItemKind::Picture: get_image(item.text.lines().first()); break;
    }
}

namespace {

void load(const Reports::ReportItems& items)
{
    for (const Reports::ReportItem& item : items)
        add_item(item);
}

}  // namespace

void load_STPA_report(int id_project, const QString& created_at)
{
    pdf_report_list.clear();
    load(Reports::stpa_report(id_project, Reports::StpaSwitches::pdf(), created_at));
}

void load_STRIDE_report(int id_project, const QString& created_at)
{
    pdf_report_list.clear();
    load(Reports::stride_report(id_project, Reports::StrideSwitches::pdf(), created_at));
}

void load_performance_report(int id_project, const QString& created_at)
{
    pdf_report_list.clear();
    load(Reports::performance_report(id_project, created_at));
}

QString flow_line(const QString& line)
{
    QString out;
    out.reserve(line.size());
    bool in_space = true;  // drops blanks at the start
    for (const QChar c : line) {
        if (is_flow_space(c)) {
            if (!in_space)
                out += QLatin1Char(' ');
            in_space = true;
        } else {
            out += c;
            in_space = false;
        }
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

namespace {

// Places the elements one below the other on the pages of the writer,
// starting a new page when the next line or picture does not fit.
class PageFlow {
public:
    PageFlow(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), unit_(writer.resolution() / 72.0),
          width_(writer.pageLayout().paintRect(QPageLayout::Point).width() * unit_),
          height_(writer.pageLayout().paintRect(QPageLayout::Point).height() * unit_)
    {
    }

    void paragraph(const PdfElement& element)
    {
        QStringList lines;
        for (const QString& line : element.lines)
            lines << flow_line(line);
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(element.point_size);
        font.setBold(element.bold);
        // Any letter spacing turns ligatures off, so "fl" stays two letters a
        // reader can find and copy.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);

        QTextLayout layout(lines.join(QChar(QChar::LineSeparator)), font, &writer_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setAlignment(Qt::AlignLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal top = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width_);
            line.setPosition(QPointF(0, top));
            top += line.height();
        }
        layout.endLayout();

        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            make_room(line.height());
            line.draw(&painter_, QPointF(0, y_ - line.y()));
            y_ += line.height();
        }
    }

    // A space that runs past the page end is dropped with the page break
    // that the next line or picture makes; the last space makes no page.
    void space(qreal points) { y_ += points * unit_; }

    void picture(const PdfElement& element)
    {
        QSizeF size(element.width * unit_, element.height * unit_);
        if (size.height() > height_)
            size.scale(width_, height_, Qt::KeepAspectRatio);
        make_room(size.height());
        painter_.drawImage(QRectF(QPointF(0, y_), size), element.image);
        y_ += size.height();
    }

private:
    void make_room(qreal height)
    {
        if (y_ > 0 && y_ + height > height_)
            new_page();
    }

    void new_page()
    {
        if (!writer_.newPage())
            throw std::runtime_error("Cannot start a new page");
        y_ = 0;
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    qreal unit_;  // device units per point
    qreal width_;
    qreal height_;
    qreal y_ = 0;
};

}  // namespace

QByteArray render_document(const std::vector<PdfElement>& elements)
{
    // Drawn into memory: QPdfWriter ignores what its device's writes return,
    // so the file is written by save_file alone, which checks every write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vexmora"));
        if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(72, 72, 72, 18), QPageLayout::Point)))
            throw std::runtime_error("Cannot set up the letter page");
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("Cannot start the PDF document");
        try {
            PageFlow flow(writer, painter);
            for (const PdfElement& element : elements) {
                switch (element.kind) {
                case PdfElement::Kind::Paragraph: flow.paragraph(element); break;
                case PdfElement::Kind::Space: flow.space(element.height); break;
                case PdfElement::Kind::Picture: flow.picture(element); break;
                }
            }
        } catch (...) {
            painter.end();
            throw;
        }
        if (!painter.end())
            throw std::runtime_error("Cannot finish the PDF document");
    }
    return bytes;
}

namespace {

[[noreturn]] void fail(QSaveFile& file, const char* what, const QString& why)
{
    file.cancelWriting();
    throw std::runtime_error((what + file.fileName() + ": " + why).toStdString());
}

}  // namespace

void save_file(QSaveFile& file, const QByteArray& bytes)
{
    // Unbuffered: Qt's buffer would only be written when commit() closes the
    // file, and commit() renames the file into place even when that write fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file, "Cannot create ", file.errorString());
    // A write the kernel takes only in part (a full disk, a file size limit)
    // comes back short with no error recorded; writing the rest again makes
    // the kernel refuse it, and Qt then keeps the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0)
            fail(file, "Cannot write ", file.errorString());
        written += more;
    }
    if (!file.flush())
        fail(file, "Cannot write ", file.errorString());
    // Data the kernel still holds may yet fail to reach the disk: commit()
    // syncs too, but ignores a failure. A file system without sync (EINVAL)
    // holds nothing back.
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL)
        fail(file, "Cannot write ", QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        fail(file, "Cannot write ", file.errorString());
}

void write_document(const QString& disk_path, const std::vector<PdfElement>& elements)
{
    const QByteArray bytes = render_document(elements);
    QSaveFile file(disk_path);
    save_file(file, bytes);
}

namespace {

struct Writer {
    const char* prefix;
    void (*load)(int, const QString&);
    const char* first_sentence;
};

Writer writer_of(Report report)
{
    switch (report) {
    case Report::Stpa: return {"STPA_report_", load_STPA_report, "New STPA report created."};
    case Report::Stride:
        return {"STRIDE_report_", load_STRIDE_report, "New STRIDE report created."};
    case Report::Performance:
        return {"Performance_report_", load_performance_report, "New Performance report created."};
    }
    throw std::logic_error("unknown report");
}

}  // namespace

QString generate(Report report, int id_project, const QDateTime& when)
{
    try {
        const Writer writer = writer_of(report);
        const QString path = Paths::disk_path(
            QString::fromUtf8(Constant::PATH_REPORT) + QString::fromUtf8(writer.prefix) +
            Dates::format(Constant::DATETIME_MASK_FILE, when) + ".pdf");
        writer.load(id_project, Dates::format(Constant::DATETIME_MASK, when));
        write_document(path, pdf_report_list);
        return QString::fromUtf8(writer.first_sentence) + "\n\nYou can se the report at " + path +
               ".";
    } catch (const std::exception& e) {
        const QString why = QString::fromUtf8(e.what());
        Stdout::print_line(why);
        return "Error" + why;
    } catch (...) {
        Stdout::print_line("Unknown failure");
        return QStringLiteral("ErrorUnknown failure");
    }
}

QString Generate_PDF(int id_project)
{
    return generate(Report::Stpa, id_project, QDateTime::currentDateTime());
}

QString Generate_PDF_STRIDE(int id_project)
{
    return generate(Report::Stride, id_project, QDateTime::currentDateTime());
}

QString Generate_PDF_Performance(int id_project)
{
    return generate(Report::Performance, id_project, QDateTime::currentDateTime());
}

}  // namespace PdfTools
