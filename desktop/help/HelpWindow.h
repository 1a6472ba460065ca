#pragma once

#include "HelpFile.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The help window: the topics of the help file in a browser, with a contents
// tree and a keyword index with a filter field beside it, and Back/Forward.
class CHelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    void SetFile(const CHelpFile& file);

    void ShowContents();                 // the contents tab and the first topic of the contents
    void ShowTopic(const QString& name); // an unknown name shows nothing new
    void ShowMissingContext(quint32 contextId);

    QString CurrentTopic() const; // the topic on show; empty for any other page
    QTextBrowser* Browser() const { return m_browser; }
    QTreeWidget* ContentsTree() const { return m_contents; }
    QLineEdit* IndexFilter() const { return m_indexFilter; }
    QListWidget* IndexList() const { return m_indexList; }

private:
    // Pages are topic names, or a keyword behind this prefix for the page
    // that lists a keyword's topics, or a missing context number.
    static constexpr const char* kKeywordPage = "keyword:";
    static constexpr const char* kMissingPage = "missing:";

    void KeepThePageLight();
    QWidget* MakeIndexPage();
    QWidget* MakePagePanel();
    void DescribeControls();
    void ConnectControls();
    void BuildContents();
    void BuildIndex();
    void Go(const QString& page);
    void Render(const QString& page);
    void UpdateButtons();
    void SelectInContents(const QString& topic);

    void OnAnchorClicked(const QUrl& url);
    void OnContentsItem(QTreeWidgetItem* item);
    void OnIndexFilterChanged(const QString& text);
    void OnIndexChosen();
    void OnBack();
    void OnForward();

    CHelpFile m_file;
    QStringList m_history;
    int m_historyPos = -1;

    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QListWidget* m_indexList = nullptr;
    QPushButton* m_display = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QTextBrowser* m_browser = nullptr;
};
