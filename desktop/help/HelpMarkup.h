#pragma once

#include <QString>
#include <QStringList>

// The small text markup of help topics and popups, turned into the HTML that
// Qt's rich-text widgets show.
//
//   A blank line ends a paragraph; the lines of a paragraph run together.
//   "## Heading"             a heading inside a topic
//   "- item", "1. item"      list items; a line indented under an item continues it
//   "| a | b |"              table rows; a row of dashes under the first row makes it
//                            the header, and "---:" or ":---:" in it aligns a column
//   **bold**  [text](topic)  inline: bold text, and a link to another topic
class HelpMarkup
{
public:
    static QString ToHtml(const QString& markup);
    static QStringList LinkTargets(const QString& markup);
    static QString Inline(const QString& text); // escapes, then bold and links
};
