#include "windows/design_output.h"

#include "catalog/report_wires.h"
#include "design/report_html.h"
#include "design/shown_rows.h"

#include <QDate>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include <utility>

#ifndef OSTRELTA_VERSION
#error "OSTRELTA_VERSION names the program's version"
#endif

namespace ostrelta {

namespace {

// Its width on the page, in the document's pixels, and how many times finer it is drawn.
constexpr int Schematic_width = 460;
constexpr int Schematic_fineness = 4;

// A drawing as a picture Schematic_width wide on the page, drawn
// Schematic_fineness times finer.
QImage Svg_picture(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) {
        size = QSizeF(Schematic_width, Schematic_width / 2.0);
    }
    const int width = Schematic_width * Schematic_fineness;
    const int height = qRound(width * size.height() / size.width());
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

}  // namespace

std::unique_ptr<QMimeData> Results_mime_data(const TDesign_report& report)
{
    QString plain;
    QString html = QStringLiteral("<table>\n");
    for (const TShown_row& row : Shown_rows(report)) {
        const QString caption = QString::fromStdString(row.caption);
        plain += caption;
        html += QStringLiteral("<tr><td>%1</td>").arg(caption.toHtmlEscaped());
        for (const std::string& value : row.values) {
            const QString text = QString::fromStdString(value);
            plain += QLatin1Char('\t') + text;
            html += QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
        }
        plain += QLatin1Char('\n');
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    auto data = std::make_unique<QMimeData>();
    data->setText(plain);
    data->setHtml(html);
    return data;
}

TReport_facts Window_report_facts(const TDesign_report& report)
{
    TReport_facts facts{QDate::currentDate().toString(Qt::ISODate).toStdString(), OSTRELTA_VERSION, std::nullopt};
    if (report.status == TReport_status::Ok) {
        facts.standard_wires = Report_standard_wires(report.outcome->results);
    }
    return facts;
}

// Qt's documents do not draw SVG: each inline drawing (the schematic, the
// wound ring) gives way to a picture of it; nor do they know a figure, which
// becomes a block of its own.
std::unique_ptr<QTextDocument> Report_document(const TDesign& design, const TDesign_report& report,
                                               const TReport_facts& facts)
{
    QString html = QString::fromStdString(Report_html(design, report, facts));
    auto document = std::make_unique<QTextDocument>();
    const QLatin1String svg_end("</svg>");
    int pictures = 0;
    for (qsizetype begin = html.indexOf(QLatin1String("<svg")); begin >= 0;
         begin = html.indexOf(QLatin1String("<svg"), begin)) {
        const qsizetype end = html.indexOf(svg_end, begin);
        if (end < 0) {
            break;
        }
        const qsizetype length = end + svg_end.size() - begin;
        const QImage picture = Svg_picture(html.mid(begin, length).toUtf8());
        const QUrl url(QStringLiteral("ostrelta-report:picture-%1.png").arg(++pictures));
        document->addResource(QTextDocument::ImageResource, url, picture);
        const QString image = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"/>")
                                  .arg(url.toString())
                                  .arg(picture.width() / Schematic_fineness)
                                  .arg(picture.height() / Schematic_fineness);
        html.replace(begin, length, image);
        begin += image.size();
    }
    for (const auto& [from, to] :
         {std::pair{"<figure>", "<div>"}, std::pair{"<figure class=\"ring\">", "<div>"},
          std::pair{"</figure>", "</div>"}, std::pair{"<figcaption>", "<p>"}, std::pair{"</figcaption>", "</p>"}}) {
        html.replace(QLatin1String(from), QLatin1String(to));
    }
    document->setHtml(html);
    return document;
}

void Print_report(QPrinter& printer, const TDesign& design, const TDesign_report& report, const TReport_facts& facts)
{
    const std::unique_ptr<QTextDocument> document = Report_document(design, report, facts);
    document->print(&printer);
}

}  // namespace ostrelta
