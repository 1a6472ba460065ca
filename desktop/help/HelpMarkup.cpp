#include "HelpMarkup.h"

#include <QRegularExpression>

#include <vector>

namespace {

enum class Block { None, Paragraph, Bullets, Numbers, Table };

const QRegularExpression& LinkPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\[([^\]]+)\]\(([A-Za-z0-9_-]+)\))"));
    return re;
}

QStringList Cells(const QString& row)
{
    QString inner = row.trimmed();
    if (inner.startsWith(QLatin1Char('|')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('|')))
        inner.chop(1);
    QStringList cells = inner.split(QLatin1Char('|'));
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

bool IsRuleRow(const QStringList& cells)
{
    static const QRegularExpression rule(QStringLiteral(R"(^:?-+:?$)"));
    for (const QString& cell : cells)
        if (!rule.match(cell).hasMatch())
            return false;
    return !cells.isEmpty();
}

QString Alignment(const QString& rule)
{
    if (rule.startsWith(QLatin1Char(':')) && rule.endsWith(QLatin1Char(':')))
        return QStringLiteral("center");
    if (rule.endsWith(QLatin1Char(':')))
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString TableHtml(const std::vector<QStringList>& rows)
{
    const bool hasHeader = rows.size() >= 2 && IsRuleRow(rows[1]);
    QStringList alignments;
    if (hasHeader)
        for (const QString& rule : rows[1])
            alignments << Alignment(rule);

    // Shaded header and alternate rows read better in Qt's rich text than its cell borders.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\n");
    int bodyRow = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (hasHeader && r == 1)
            continue;
        const bool header = hasHeader && r == 0;
        if (header)
            html += QStringLiteral("<tr bgcolor=\"#dfe7f2\">");
        else
            html += (bodyRow++ % 2) ? QStringLiteral("<tr bgcolor=\"#f3f6fa\">") : QStringLiteral("<tr>");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QString align = c < alignments.size() ? alignments[c] : QStringLiteral("left");
            html += QStringLiteral("<%1 align=\"%2\" style=\"padding: 3px 14px 3px 8px;\">")
                        .arg(header ? "th" : "td", align);
            html += HelpMarkup::Inline(rows[r][c]);
            html += header ? QStringLiteral("</th>") : QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

} // namespace

QString HelpMarkup::Inline(const QString& text)
{
    static const QRegularExpression bold(QStringLiteral(R"(\*\*(.+?)\*\*)"));
    QString html = text.toHtmlEscaped();
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    html.replace(LinkPattern(), QStringLiteral("<a href=\"\\2\">\\1</a>"));
    return html;
}

QStringList HelpMarkup::LinkTargets(const QString& markup)
{
    QStringList targets;
    auto it = LinkPattern().globalMatch(markup);
    while (it.hasNext())
        targets << it.next().captured(2);
    return targets;
}

QString HelpMarkup::ToHtml(const QString& markup)
{
    static const QRegularExpression numbered(QStringLiteral(R"(^\d+\.\s+(.*)$)"));

    QString html;
    Block block = Block::None;
    QString pending; // the paragraph, or the list item, being gathered
    std::vector<QStringList> rows;

    auto flushItem = [&] {
        if (!pending.isEmpty())
            html += QStringLiteral("<li>") + Inline(pending) + QStringLiteral("</li>\n");
        pending.clear();
    };
    auto close = [&] {
        switch (block) {
        case Block::Paragraph:
            html += QStringLiteral("<p>") + Inline(pending) + QStringLiteral("</p>\n");
            pending.clear();
            break;
        case Block::Bullets:
            flushItem();
            html += QStringLiteral("</ul>\n");
            break;
        case Block::Numbers:
            flushItem();
            html += QStringLiteral("</ol>\n");
            break;
        case Block::Table:
            html += TableHtml(rows);
            rows.clear();
            break;
        case Block::None:
            break;
        }
        block = Block::None;
    };
    auto open = [&](Block wanted) {
        if (block == wanted)
            return;
        close();
        block = wanted;
        if (wanted == Block::Bullets)
            html += QStringLiteral("<ul>\n");
        else if (wanted == Block::Numbers)
            html += QStringLiteral("<ol>\n");
    };

    for (QString line : markup.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        const bool inList = block == Block::Bullets || block == Block::Numbers;
        if (trimmed.isEmpty()) {
            close();
        } else if (trimmed.startsWith(QLatin1String("## "))) {
            close();
            html += QStringLiteral("<h3>") + Inline(trimmed.mid(3).trimmed()) + QStringLiteral("</h3>\n");
        } else if (line.startsWith(QLatin1String("- "))) {
            open(Block::Bullets);
            flushItem();
            pending = trimmed.mid(2).trimmed();
        } else if (const auto match = numbered.match(line); match.hasMatch()) {
            open(Block::Numbers);
            flushItem();
            pending = match.captured(1).trimmed();
        } else if (trimmed.startsWith(QLatin1Char('|'))) {
            open(Block::Table);
            rows.push_back(Cells(trimmed));
        } else if (inList && line.at(0).isSpace()) {
            pending += QLatin1Char(' ') + trimmed;
        } else {
            open(Block::Paragraph);
            if (!pending.isEmpty())
                pending += QLatin1Char(' ');
            pending += trimmed;
        }
    }
    close();
    return html.trimmed();
}
