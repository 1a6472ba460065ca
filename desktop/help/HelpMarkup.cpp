/*
 * Turns help markup into HTML and lists the topics that markup links to. ToHtml splits the text
 * into lines and feeds them in order to an HtmlBlocks, which gathers one block at a time and
 * writes its HTML when the block closes; Finish must come last, since it closes the block still
 * open. Text inside headings, paragraphs, list items and table cells goes through Inline for
 * escaping, bold and links. Inline and LinkTargets share one link pattern, so both agree on what
 * counts as a link.
 */
#include "HelpMarkup.h"

#include <QRegularExpression>

#include <vector>

namespace {

enum class Block { None, Paragraph, Bullets, Numbers, Table };

// A target may hold only ASCII letters, digits, "_" and "-", so Inline can put it into an href
// without further quoting. The label may be anything but "]", line breaks included.
const QRegularExpression& LinkPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\[([^\]]+)\]\(([A-Za-z0-9_-]+)\))"));
    return re;
}

// Only one bar is taken off each end, so an empty cell at the edge survives: "| a | |" gives "a"
// and "". A bar always separates cells; there is no way to write one inside a cell.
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

// Every cell needs at least one dash, so an empty cell makes the row an ordinary one.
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
    // Only the second row can be the rule row; a row of dashes anywhere else is shown as data.
    // Without a rule row the alignments stay empty and every cell falls back to left.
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
        // bodyRow counts body rows only, so shading does not depend on the header: the first body
        // row is plain, the second shaded.
        if (header)
            html += QStringLiteral("<tr bgcolor=\"#dfe7f2\">");
        else
            html += (bodyRow++ % 2) ? QStringLiteral("<tr bgcolor=\"#f3f6fa\">") : QStringLiteral("<tr>");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // A row may have more cells than the rule row; the extra ones are aligned left.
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

// The page's blocks as its lines come: a paragraph, a list or a table is
// gathered until a line of another kind closes it.
class HtmlBlocks
{
public:
    // The order of the tests matters. Bullets and numbers are matched on the untrimmed line, so an
    // indented "- x" below an item continues that item instead of starting a new one. Headings and
    // table rows are matched trimmed and before the continuation test, so even when indented they
    // end a list.
    void AddLine(const QString& line)
    {
        static const QRegularExpression numbered(QStringLiteral(R"(^\d+\.\s+(.*)$)"));
        const QString trimmed = line.trimmed();
        const bool inList = m_block == Block::Bullets || m_block == Block::Numbers;
        if (trimmed.isEmpty()) {
            Close();
        } else if (trimmed.startsWith(QLatin1String("## "))) {
            Close();
            m_html += QStringLiteral("<h3>") + HelpMarkup::Inline(trimmed.mid(3).trimmed()) + QStringLiteral("</h3>\n");
        } else if (line.startsWith(QLatin1String("- "))) {
            StartItem(Block::Bullets, trimmed.mid(2).trimmed());
        } else if (const auto match = numbered.match(line); match.hasMatch()) {
            // The written number is dropped and the browser counts from 1 in each list, so "3. a"
            // as the first item shows as 1.
            StartItem(Block::Numbers, match.captured(1).trimmed());
        } else if (trimmed.startsWith(QLatin1Char('|'))) {
            Open(Block::Table);
            m_rows.push_back(Cells(trimmed));
        } else if (inList && line.at(0).isSpace()) {
            m_pending += QLatin1Char(' ') + trimmed;
        } else {
            Open(Block::Paragraph);
            if (!m_pending.isEmpty())
                m_pending += QLatin1Char(' ');
            m_pending += trimmed;
        }
    }

    QString Finish()
    {
        Close();
        return m_html.trimmed();
    }

private:
    // When the list kind changes, Open has already flushed the old item into the old list, and
    // FlushItem then finds nothing; within the same list FlushItem writes the previous item.
    void StartItem(Block list, const QString& text)
    {
        Open(list);
        FlushItem();
        m_pending = text;
    }

    void FlushItem()
    {
        if (!m_pending.isEmpty())
            m_html += QStringLiteral("<li>") + HelpMarkup::Inline(m_pending) + QStringLiteral("</li>\n");
        m_pending.clear();
    }

    // Leaves m_pending and m_rows empty, which the next block relies on when it starts gathering.
    void Close()
    {
        switch (m_block) {
        case Block::Paragraph:
            m_html += QStringLiteral("<p>") + HelpMarkup::Inline(m_pending) + QStringLiteral("</p>\n");
            m_pending.clear();
            break;
        case Block::Bullets:
            FlushItem();
            m_html += QStringLiteral("</ul>\n");
            break;
        case Block::Numbers:
            FlushItem();
            m_html += QStringLiteral("</ol>\n");
            break;
        case Block::Table:
            m_html += TableHtml(m_rows);
            m_rows.clear();
            break;
        case Block::None:
            break;
        }
        m_block = Block::None;
    }

    // Staying in the same kind of block does nothing, which is how successive lines join one
    // paragraph, list or table.
    void Open(Block wanted)
    {
        if (m_block == wanted)
            return;
        Close();
        m_block = wanted;
        if (wanted == Block::Bullets)
            m_html += QStringLiteral("<ul>\n");
        else if (wanted == Block::Numbers)
            m_html += QStringLiteral("<ol>\n");
    }

    QString m_html;
    Block m_block = Block::None;
    QString m_pending; // the paragraph, or the list item, being gathered
    std::vector<QStringList> m_rows;
};

} // namespace

// Escaping has to come first, or it would escape the tags added here. It leaves asterisks,
// brackets and parentheses alone, so both patterns still match afterwards.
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
    HtmlBlocks blocks;
    for (QString line : markup.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        blocks.AddLine(line);
    }
    return blocks.Finish();
}
