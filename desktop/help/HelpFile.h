#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The program's help file: topics for the help window, popup texts keyed by
// help context number, a contents list and a keyword index. The format is
// plain UTF-8 text, described at the top of Tumbler.HLP.
class CHelpFile
{
public:
    struct Topic
    {
        QString name; // what links, the contents and the index refer to
        QString title;
        std::vector<quint32> contexts; // context numbers that open this topic
        QString body;                  // help markup (see HelpMarkup)
    };

    struct ContentsEntry
    {
        bool isBook = false; // a heading that groups the topics after it
        QString text;        // the book's title, or the topic's title
        QString topic;       // the topic's name; empty for a book
    };

    struct IndexEntry
    {
        QString keyword;
        QStringList topics;
    };

    // The help file sits beside the program and has its name, with ".HLP" in
    // place of the file name's extension, if any.
    static QString HelpFilePathFor(const QString& programPath);
    // The help file beside the program when there is one, else the one of that
    // name in dataFolder (relative to the program's folder unless absolute),
    // else the path beside the program, which a missing file's message names.
    static QString FindHelpFile(const QString& programPath, const QString& dataFolder);

    // Both leave the object empty and return false when the text is not a
    // well-formed help file; Error() then says where and why.
    bool Load(const QString& path);
    bool Parse(const QString& text);

    bool IsEmpty() const { return m_topics.empty(); }
    const QString& Error() const { return m_error; }
    const QString& Title() const { return m_title; }

    const std::vector<Topic>& Topics() const { return m_topics; }
    const Topic* TopicNamed(const QString& name) const;
    const Topic* TopicForContext(quint32 contextId) const;
    const QString* PopupText(quint32 contextId) const; // null when the file has none

    // In file order; when the file has no contents section, every topic.
    const std::vector<ContentsEntry>& Contents() const { return m_contents; }
    // Sorted by keyword, ignoring case.
    const std::vector<IndexEntry>& Index() const { return m_index; }

private:
    struct Popup
    {
        quint32 contextId;
        QString text;
    };

    struct Section;

    void Clear();
    bool Build(const QString& text);
    bool ReadSection(const Section& section);
    bool ReadTopic(const Section& section);
    bool ReadPopup(const Section& section);
    bool ReadContents(const Section& section);
    bool ReadIndex(const Section& section);
    bool CheckReferences();
    bool Fail(int line, const QString& reason);

    QString m_title;
    std::vector<Topic> m_topics;
    std::vector<Popup> m_popups;
    std::vector<ContentsEntry> m_contents;
    std::vector<IndexEntry> m_index;
    QString m_error;
};
