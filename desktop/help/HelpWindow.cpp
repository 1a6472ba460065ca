/*
 * Runs a help window that keeps its own copy of a help file and shows one page of it at a time. A
 * page is a string: a topic name, or a keyword or missing context number behind a prefix. Contents
 * tree, index, links and outside callers all end in Go, which records the page in the history and
 * has Render build its HTML; Back and Forward move through that history and call Render directly.
 * SetFile rebuilds tree and index together with the file, because their items point into it.
 */
#include "HelpWindow.h"

#include <QShortcut>

#include "HelpMarkup.h"
#include "ReadOnlyTextAccessible.h"
#include "ReadableColours.h"
#include "ScreenFit.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Without it the window is a nameless pane ("filler") to a screen reader.
QAccessibleInterface* HelpWindowFor(const QString& className, QObject* object)
{
    // Accessible factories are asked about objects of every class, so both the class name and the
    // widget type are checked before the cast.
    if (className == QLatin1String("CHelpWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null tells Qt that this factory does not handle the object, and the search goes on
    // elsewhere.
    return nullptr;
}

// The topic name of a contents item, the index entry of a keyword.
constexpr int kDataRole = Qt::UserRole;

// The same colour as the body rule below, #1f2328. The two must change together, since
// KeepThePageLight measures this one to judge whether the page can be read.
const QColor kPageText(0x1f, 0x23, 0x28);
const char* const kPageStyle = R"(
body { color: #1f2328; }
h2 { color: #1c4e8a; font-size: x-large; font-weight: 600; margin-bottom: 10px; }
h3 { color: #1c4e8a; font-size: large; font-weight: 600; margin-top: 16px; margin-bottom: 4px; }
p { margin-top: 3px; margin-bottom: 9px; }
li { margin-bottom: 4px; }
table { margin-top: 4px; margin-bottom: 10px; }
a { color: #1a5fb4; text-decoration: none; }
)";

// Takes plain text and escapes it, so callers must not pass HTML. The h2 ranks above the h3 that
// "## " gives inside a topic.
QString Heading(const QString& title)
{
    return QStringLiteral("<h2>") + title.toHtmlEscaped() + QStringLiteral("</h2>\n");
}

} // namespace

// The two Make functions create the controls that DescribeControls, ConnectControls and
// UpdateButtons then use through the member pointers, so those three calls come last. Widgets made
// here without a parent get one when they are added to the tabs, the splitter or the layout.
CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // A static initialiser runs once per process, so opening further windows does not install the
    // factory again.
    static const bool bInstalled = [] {
        QAccessible::installFactory(HelpWindowFor);
        return true;
    }();
    Q_UNUSED(bInstalled);
    setWindowTitle(tr("Tumbler Help"));
    // A plain QWidget does not close on Escape as a QDialog does, hence the shortcut.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(880, 600);
    ScreenFit::Bound(this);

    m_contents = new QTreeWidget;
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);
    m_contents->setIndentation(16);

    QWidget* indexPage = MakeIndexPage();
    m_tabs = new QTabWidget;
    m_tabs->addTab(m_contents, tr("&Contents"));
    m_tabs->addTab(indexPage, tr("I&ndex"));

    QWidget* pagePanel = MakePagePanel();
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(pagePanel);
    // Extra width goes to the page, at index 1, when the window grows. The starting widths of 250
    // and 630 add up to the 880 asked for above.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 630});
    // Keeps either side from being dragged shut, which would leave no visible way to the contents
    // or the page.
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    DescribeControls();
    ConnectControls();
    UpdateButtons();
}

// The keyword filter, the keywords it leaves and Display.
QWidget* CHelpWindow::MakeIndexPage()
{
    m_indexFilter = new QLineEdit;
    m_indexFilter->setPlaceholderText(tr("Type a word to look for"));
    m_indexFilter->setClearButtonEnabled(true);
    m_indexList = new QListWidget;
    m_indexList->setSpacing(1);
    m_display = new QPushButton(tr("&Display"));
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(tr("Keywords:")));
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_indexList, 1);
    auto* displayRow = new QHBoxLayout;
    displayRow->addStretch(1);
    displayRow->addWidget(m_display);
    indexLayout->addLayout(displayRow);
    return indexPage;
}

// Back, Forward and the topic's page under them.
QWidget* CHelpWindow::MakePagePanel()
{
    // The style makes a new icon at every call, and each new icon is rendered
    // and cached anew; one of each serves every help window.
    static const QIcon backIcon = style()->standardIcon(QStyle::SP_ArrowBack);
    static const QIcon forwardIcon = style()->standardIcon(QStyle::SP_ArrowForward);
    m_back = new QPushButton(backIcon, tr("&Back"));
    m_forward = new QPushButton(forwardIcon, tr("&Forward"));
    m_browser = new QTextBrowser;
    CReadOnlyTextAccessible::Mark(m_browser);
    // The links hold topic names, not documents the browser could load. With opening turned off it
    // only emits anchorClicked, and OnAnchorClicked finds the topic.
    m_browser->setOpenLinks(false);
    // A caret the keyboard moves, so that a screen reader reads the topic line by line.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // A default style sheet affects only HTML set after it, so it has to be in place before the
    // first Render.
    m_browser->document()->setDefaultStyleSheet(QString::fromUtf8(kPageStyle));
    KeepThePageLight();
    m_browser->document()->setDocumentMargin(18);
    QFont pageFont = m_browser->font();
    pageFont.setPointSizeF(pageFont.pointSizeF() * 1.1);
    m_browser->setFont(pageFont);

    auto* pagePanel = new QWidget;
    auto* pageLayout = new QVBoxLayout(pagePanel);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch(1);
    pageLayout->addLayout(buttons);
    pageLayout->addWidget(m_browser, 1);
    return pagePanel;
}

void CHelpWindow::ConnectControls()
{
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CHelpWindow::OnAnchorClicked);
    // A click on the item that is already current does not change the current item, so itemClicked
    // is connected as well. A click on another item fires both signals, and the second Go finds
    // the same page on show and adds nothing to the history.
    connect(m_contents, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnContentsItem(item); });
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OnContentsItem(item); });
    connect(m_indexFilter, &QLineEdit::textChanged, this, &CHelpWindow::OnIndexFilterChanged);
    // Return in the filter, activating a row and the Display button share one slot, which reads
    // the list's current row rather than a signal argument.
    connect(m_indexFilter, &QLineEdit::returnPressed, this, &CHelpWindow::OnIndexChosen);
    connect(m_indexList, &QListWidget::itemActivated, this, &CHelpWindow::OnIndexChosen);
    connect(m_display, &QPushButton::clicked, this, &CHelpWindow::OnIndexChosen);
    connect(m_back, &QPushButton::clicked, this, &CHelpWindow::OnBack);
    connect(m_forward, &QPushButton::clicked, this, &CHelpWindow::OnForward);
}

// The page's colours, its links' and its tables' rows are made for a light
// page: where the desktop's ground is dark, the page keeps a light ground of
// its own rather than dark text on it.
void CHelpWindow::KeepThePageLight()
{
    QPalette page = m_browser->palette();
    // The palette is left alone when the text already has enough contrast with the desktop's
    // ground.
    if (ReadableColours::Contrast(kPageText, page.color(QPalette::Base)) >= ReadableColours::kLeastContrast)
        return;
    // The style sheet fixes the text colour, so the ground is what has to give way. The palette's
    // text colour is set to match it.
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, kPageText);
    m_browser->setPalette(page);
}

void CHelpWindow::DescribeControls()
{
    m_tabs->setAccessibleName(tr("Contents and index"));
    m_tabs->setAccessibleDescription(tr("The help file's chapters, or its keywords."));
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->setAccessibleDescription(tr("The chapters and their topics. Choose a topic to read it."));
    m_indexFilter->setAccessibleName(tr("Keywords"));
    m_indexFilter->setAccessibleDescription(tr("Type a word to find it among the keywords."));
    // The clear button is the line edit's own and shows only an icon.
    if (auto* clear = m_indexFilter->findChild<QToolButton*>()) {
        clear->setAccessibleName(tr("Clear"));
        clear->setAccessibleDescription(tr("Empties the keyword filter."));
    }
    m_indexList->setAccessibleName(tr("Keyword list"));
    m_indexList->setAccessibleDescription(tr("The keywords that match. Enter shows the topics of one."));
    m_display->setAccessibleDescription(tr("Shows the topics of the chosen keyword."));
    m_back->setAccessibleDescription(tr("Goes back to the page shown before."));
    m_forward->setAccessibleDescription(tr("Goes forward again."));
    m_browser->setAccessibleName(tr("Topic"));
    m_browser->setAccessibleDescription(tr("The help topic on show."));
}

// Replaces the file and all that was built from it. The history is dropped because its pages may
// name topics the new file lacks; the topic on show is opened again if the new file has it, and
// becomes the only history entry.
void CHelpWindow::SetFile(const CHelpFile& file)
{
    // Read before m_file is replaced, because CurrentTopic looks the page up in the file.
    const QString current = CurrentTopic();
    m_file = file;
    setWindowTitle(m_file.Title().isEmpty() ? tr("Tumbler Help") : m_file.Title());
    BuildContents();
    BuildIndex();
    m_history.clear();
    m_historyPos = -1;
    m_browser->clear();
    if (m_file.TopicNamed(current))
        Go(current);
    // Go updates the buttons too, but it is skipped when the old topic is gone or no topic was on
    // show.
    UpdateButtons();
}

// Builds a tree of at most two levels: a topic goes under the latest book before it, or at the top
// if no book came yet. With the entries intro, book Rules, scoring, intro stands at the top and
// scoring under Rules.
void CHelpWindow::BuildContents()
{
    // Changes to the current item while the tree is refilled must not reach OnContentsItem, which
    // would open a page.
    const QSignalBlocker blocker(m_contents);
    m_contents->clear();
    static const QIcon bookIcon = style()->standardIcon(QStyle::SP_DirIcon);
    static const QIcon topicIcon = style()->standardIcon(QStyle::SP_FileIcon);
    QTreeWidgetItem* book = nullptr;
    for (const CHelpFile::ContentsEntry& entry : m_file.Contents()) {
        QTreeWidgetItem* item = nullptr;
        if (entry.isBook) {
            item = book = new QTreeWidgetItem(m_contents, {entry.text});
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
            item->setIcon(0, bookIcon);
        } else {
            item = book ? new QTreeWidgetItem(book, {entry.text}) : new QTreeWidgetItem(m_contents, {entry.text});
            item->setIcon(0, topicIcon);
            // Only topic items carry a name. A book has none, and that is how OnContentsItem and
            // SelectInContents tell the two apart.
            item->setData(0, kDataRole, entry.topic);
        }
    }
    m_contents->expandAll();
}

void CHelpWindow::BuildIndex()
{
    m_indexList->clear();
    const auto& index = m_file.Index();
    for (std::size_t i = 0; i < index.size(); ++i) {
        auto* item = new QListWidgetItem(index[i].keyword, m_indexList);
        // Each row keeps its position in m_file.Index(), so OnIndexChosen can find the entry
        // without searching. The number holds only for this file, which is why SetFile rebuilds
        // the list.
        item->setData(kDataRole, static_cast<int>(i));
    }
    // New rows start out visible; this applies the text still in the filter field to them and
    // picks the current row.
    OnIndexFilterChanged(m_indexFilter->text());
}

void CHelpWindow::ShowContents()
{
    m_tabs->setCurrentIndex(0);
    for (const CHelpFile::ContentsEntry& entry : m_file.Contents()) {
        // Books have no page of their own, so the first entry that is a topic is opened. If there
        // is none, the page stays as it was.
        if (!entry.isBook) {
            Go(entry.topic);
            return;
        }
    }
}

void CHelpWindow::ShowTopic(const QString& name)
{
    if (m_file.TopicNamed(name))
        Go(name);
}

void CHelpWindow::ShowMissingContext(quint32 contextId)
{
    // The number is kept as upper-case hex without "0x": 0x2006a becomes "missing:2006A", and
    // Render puts the "0x" back in its message.
    Go(QString::fromLatin1(kMissingPage) + QString::number(contextId, 16).toUpper());
}

QString CHelpWindow::CurrentTopic() const
{
    // -1 means that nothing has been shown since the window was made or the file was set.
    if (m_historyPos < 0)
        return {};
    const QString& page = m_history[m_historyPos];
    return m_file.TopicNamed(page) ? page : QString();
}

// Shows a page and makes it the newest history entry. m_historyPos is -1 or a valid index into
// m_history, and new pages must come through here to keep it so.
void CHelpWindow::Go(const QString& page)
{
    if (m_historyPos < 0 || m_history[m_historyPos] != page) {
        // Pages ahead of the current one are dropped first. With a, b, c and b on show, going to d
        // leaves a, b, d with position 2. Going to b again skips this block, so c stays reachable
        // with Forward.
        m_history.erase(m_history.begin() + (m_historyPos + 1), m_history.end());
        m_history << page;
        m_historyPos = static_cast<int>(m_history.size()) - 1;
    }
    Render(page);
    UpdateButtons();
}

// Builds the HTML for one page without touching the history, which lets OnBack and OnForward use
// it too. A page that is neither a topic nor a keyword page is taken for a missing context number.
void CHelpWindow::Render(const QString& page)
{
    QString html;
    if (const CHelpFile::Topic* topic = m_file.TopicNamed(page)) {
        html = Heading(topic->title) + HelpMarkup::ToHtml(topic->body);
        SelectInContents(topic->name);
    } else if (page.startsWith(QLatin1String(kKeywordPage))) {
        // Cuts off the prefix: "keyword:Dice" leaves "Dice". The titles listed below are read
        // straight from TopicNamed's result, so each topic of an index entry must exist in the
        // file.
        const QString keyword = page.mid(static_cast<qsizetype>(qstrlen(kKeywordPage)));
        html = Heading(tr("Topics Found"));
        html += QStringLiteral("<p>%1</p>\n<ul>\n").arg(tr("Topics for <b>%1</b>:").arg(keyword.toHtmlEscaped()));
        for (const CHelpFile::IndexEntry& entry : m_file.Index())
            if (entry.keyword == keyword)
                for (const QString& name : entry.topics)
                    html += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
                                .arg(name, m_file.TopicNamed(name)->title.toHtmlEscaped());
        html += QStringLiteral("</ul>\n");
        SelectInContents({});
    } else {
        const QString number = page.mid(static_cast<qsizetype>(qstrlen(kMissingPage)));
        html = Heading(tr("Topic Not Found"));
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(tr("This help file has no topic for the context number 0x%1. "
                            "Choose a topic from the contents or the index.")
                             .arg(number.toHtmlEscaped()));
        SelectInContents({});
    }
    m_browser->setHtml(html);
}

// Marks the topic's first item in the tree, or none for an empty name or a topic the contents do
// not list.
void CHelpWindow::SelectInContents(const QString& topic)
{
    // Without the blocker, setting the current item would call OnContentsItem, and so Go and
    // Render again from within Render.
    const QSignalBlocker blocker(m_contents);
    m_contents->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        // Books give an empty string here, so an empty topic would otherwise match the first book.
        if (!topic.isEmpty() && (*it)->data(0, kDataRole).toString() == topic) {
            m_contents->setCurrentItem(*it);
            m_contents->scrollToItem(*it);
            return;
        }
    }
}

void CHelpWindow::UpdateButtons()
{
    // With three pages and position 1 both buttons work; at position 0 only Forward does, at
    // position 2 only Back.
    m_back->setEnabled(m_historyPos > 0);
    m_forward->setEnabled(m_historyPos >= 0 && m_historyPos + 1 < m_history.size());
}

void CHelpWindow::OnAnchorClicked(const QUrl& url)
{
    ShowTopic(url.toString());
}

void CHelpWindow::OnContentsItem(QTreeWidgetItem* item)
{
    // The current item can become null, which leaves the page as it is.
    if (!item)
        return;
    const QString topic = item->data(0, kDataRole).toString();
    if (!topic.isEmpty())
        Go(topic);
}

void CHelpWindow::OnIndexFilterChanged(const QString& text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_indexList->count(); ++row) {
        QListWidgetItem* item = m_indexList->item(row);
        // An empty filter is contained in every keyword, so clearing the field brings all rows
        // back.
        const bool shown = item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The first match becomes current, so Return in the filter field opens it at once. With no
    // match there is no current row and Display is disabled.
    m_indexList->setCurrentItem(first);
    m_display->setEnabled(first != nullptr);
}

void CHelpWindow::OnIndexChosen()
{
    const QListWidgetItem* item = m_indexList->currentItem();
    if (!item || item->isHidden())
        return;
    const CHelpFile::IndexEntry& entry = m_file.Index()[static_cast<std::size_t>(item->data(kDataRole).toInt())];
    // A keyword with one topic leads straight to it; otherwise a page listing its topics is shown
    // and enters the history like a topic.
    if (entry.topics.size() == 1)
        Go(entry.topics.front());
    else
        Go(QString::fromLatin1(kKeywordPage) + entry.keyword);
}

void CHelpWindow::OnBack()
{
    if (m_historyPos <= 0)
        return;
    // Calls Render rather than Go, which would cut off the pages ahead and leave Forward nothing
    // to return to.
    Render(m_history[--m_historyPos]);
    UpdateButtons();
}

void CHelpWindow::OnForward()
{
    // With an empty history the position is -1, so 0 >= 0 returns here before any page is read.
    if (m_historyPos + 1 >= m_history.size())
        return;
    Render(m_history[++m_historyPos]);
    UpdateButtons();
}
