/*
 * Shows the high scores of one rule book at a time and lets the player clear them. The state is
 * the list of books on offer, the index of the one shown and, for a book with a mark, the separate
 * file holding its table. OfferBooks, ShowBook and ShowBookOfFile set that state and then call
 * FillList, which reads the file; clearing acts on the same file and fills the list again. The
 * list of books must not be empty once the constructor is done, since ListBooks looks at its first
 * entry.
 */
#include "HighScoresDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"

#include "AccessibleTexts.h"
#include "DialogServices.h"
#include "MessageBoxes.h"
#include "DataFile.h"
#include "DialogItems.h"
#include "StoredText.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "HighScoreTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

using Kind = DialogKind;

// clang-format off
constexpr DialogRow kRows[] = {
    // id, kind, text, x, y, cx, cy
    {CHighScoresDlg::IDC_SCORE_LIST, Kind::ListView, "", 5, 5, 305, 145},
    {CHighScoresDlg::IDC_EXIT, Kind::PushButton, QT_TRANSLATE_NOOP("CHighScoresDlg", "E&xit"), 5, 155, 50, 14},
    {CHighScoresDlg::IDC_CLEAR_HIGH_SCORES, Kind::PushButton,
     QT_TRANSLATE_NOOP("CHighScoresDlg", "&Clear High Scores"), 123, 155, 71, 14},
    {DialogRow::kNoId, Kind::Label, QT_TRANSLATE_NOOP("CHighScoresDlg", "Rule &book:"), 198, 158, 42, 8},
    {CHighScoresDlg::IDC_RULE_BOOK, Kind::ComboBox, "", 242, 155, 68, 14},
};
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {CHighScoresDlg::IDC_SCORE_LIST, QT_TRANSLATE_NOOP("CHighScoresDlg", "High Scores"),
     QT_TRANSLATE_NOOP("CHighScoresDlg", "The ten best results: name, score, turns and comment.")},
    {CHighScoresDlg::IDC_EXIT, "", QT_TRANSLATE_NOOP("CHighScoresDlg", "Closes the dialog.")},
    {CHighScoresDlg::IDC_CLEAR_HIGH_SCORES, "",
     QT_TRANSLATE_NOOP("CHighScoresDlg", "Deletes the high-score file, emptying the table.")},
    {CHighScoresDlg::IDC_RULE_BOOK, QT_TRANSLATE_NOOP("CHighScoresDlg", "Rule book"),
     QT_TRANSLATE_NOOP("CHighScoresDlg", "The rule book whose table is shown.")},
};
// clang-format on

constexpr DialogTable kTable{CHighScoresDlg::IDD, 317, 175, kRows};

struct Column
{
    const char* header;
    Qt::Alignment alignment;
    int width; // pixels at a dialog base unit of 6 pixels
};

// The position in this array is the column number in the list, so the order has to match the
// setText calls in FillList. The headers are only marked here and get translated in OnInitDialog.
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Name"), Qt::AlignLeft, 105},
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Score"), Qt::AlignHCenter, 55},
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Turns"), Qt::AlignHCenter, 55},
    {QT_TRANSLATE_NOOP("CHighScoresDlg", "Comment"), Qt::AlignLeft, 210},
};

// The comments the program writes itself (the first table's and the computer's
// on a win) show in the player's language; the file keeps them as written.
constexpr const char* kOwnComments[] = {QT_TRANSLATE_NOOP("CHighScoresDlg", "I won."),
                                        QT_TRANSLATE_NOOP("CHighScoresDlg", "I have won.")};
// The base unit the widths above were chosen at. With a font whose unit is 9 the scale is 1.5, and
// the Name column's 105 pixels become 157.5, rounded to 158.
constexpr double kDesignBaseX = 6.0;

// None and Generic share the general text at the end. The caller has already ruled out None by the
// time it asks.
QString ClearFailureText(FileError cause, const QString& fileName)
{
    switch (cause) {
    case FileError::NotFound:
        return CHighScoresDlg::tr("%1 was not found.").arg(fileName);
    case FileError::AccessDenied:
        return CHighScoresDlg::tr("Access to %1 was denied.").arg(fileName);
    case FileError::SharingViolation:
        return CHighScoresDlg::tr("A sharing violation occurred while accessing %1.").arg(fileName);
    case FileError::None:
    case FileError::Generic:
        break;
    }
    return CHighScoresDlg::tr("An unknown error occurred while accessing %1.").arg(fileName);
}

// Only an exact match is translated; a player's own words are shown as stored. The English text is
// both the key for the translation and what is compared with the file, so rewording an entry of
// kOwnComments would stop older files from matching.
QString CommentShown(const std::string& comment)
{
    for (const char* own : kOwnComments)
        if (comment == own)
            return CHighScoresDlg::tr(own);
    return StoredText::ToIsolatedDisplay(comment);
}

} // namespace

CHighScoresDlg::CHighScoresDlg(const DialogServices& services, QWidget* pParent)
    : CHighScoresDlg(services, nullptr, pParent)
{}

// Without a file from the caller the dialog creates and owns one; a file passed in stays the
// caller's and must outlive the dialog. The owned file has to be initialised before the reference,
// which may be bound to it.
CHighScoresDlg::CHighScoresDlg(const DialogServices& services, IDataFile* pDataFile, QWidget* pParent)
    : QDialog(pParent), m_boxes(services.boxes), m_pOwnedFile(pDataFile ? nullptr : std::make_unique<DataFile>()),
      m_file(pDataFile ? *pDataFile : *m_pOwnedFile)
{
    // Only the label and the combo box are made here. Null leaves a row to BuildDialog, and the
    // list and the buttons it makes are then found by their ids.
    BuildDialog(this, QT_TR_NOOP("High Scores"), kTable, [this](const DialogRow& row, QRect&) -> QWidget* {
        if (row.kind == Kind::Label)
            return new QLabel(DialogText(this, row.text), this);
        if (row.kind == Kind::ComboBox)
            return new QComboBox(this);
        return nullptr;
    });
    m_listScores = qobject_cast<QTreeWidget*>(DialogItems::Find(this, IDC_SCORE_LIST));
    m_comboBook = qobject_cast<QComboBox*>(DialogItems::Find(this, IDC_RULE_BOOK));
    // Makes the label's Alt+B shortcut move the focus to the combo box. findChild takes the first
    // QLabel it meets, so here and in ListBooks the rule book label has to remain the only one.
    findChild<QLabel*>()->setBuddy(m_comboBook);
    AccessibleTexts::Apply(this, kAccessibleTexts);

    auto* exitButton = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_EXIT));
    // Enter closes the dialog, so it cannot set off the clearing by accident.
    exitButton->setDefault(true);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_CLEAR_HIGH_SCORES)), &QPushButton::clicked, this,
            &CHighScoresDlg::OnClearHighScores);
    // activated comes only from a choice by the user. ListBooks and ShowBook change the current
    // entry from code, and with currentIndexChanged that would call ShowBook again in the middle
    // of their work.
    connect(m_comboBook, &QComboBox::activated, this, &CHighScoresDlg::ShowBook);
    services.help.Attach(this, ContextMenuTable(kTable));

    OnInitDialog();
    // Runs after OnInitDialog, because filling the rows needs the columns to be set up.
    OfferBooks({m_books, 0});
}

CHighScoresDlg::~CHighScoresDlg() = default;

void CHighScoresDlg::OnInitDialog()
{
    const double scale = DialogUnits(font()).BaseX() / kDesignBaseX;
    m_listScores->setColumnCount(int(std::size(kColumns)));
    auto* header = m_listScores->headerItem();
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        header->setText(i, tr(kColumns[i].header));
        header->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
        m_listScores->setColumnWidth(i, int(std::lround(kColumns[i].width * scale)));
    }
    m_listScores->header()->setSectionsMovable(false);
    m_listScores->header()->setStretchLastSection(false);

    // Keep the selection visible while the focus is on a button.
    QPalette palette = m_listScores->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_listScores->setPalette(palette);
}

void CHighScoresDlg::OfferBooks(const RecordBookList& books)
{
    m_books.clear();
    int nShown = 0;
    for (int i = 0; i < int(books.books.size()); ++i) {
        const RecordBook& book = books.books[std::size_t(i)];
        // A book with no place for its table beside this one has nothing to show.
        if (!book.strMark.empty() && !m_file.Beside(book.strMark))
            continue;
        // nInPlay counts in the list passed in, nShown in the shorter list kept here. With three
        // books, the second left out and nInPlay at 2, one book has been kept so far and nShown
        // becomes 1. If the book in play is itself left out, nShown stays 0 and the first one is
        // shown.
        if (i == books.nInPlay)
            nShown = int(m_books.size());
        m_books.push_back(book);
    }
    // Falls back on the book of the default rules, so that ListBooks and ShowBook have an entry to
    // work with.
    if (m_books.empty())
        m_books.push_back(RecordBooks::Of(RuleSet{}));
    ListBooks();
    ShowBook(nShown);
}

// For a table held in the dialog's own file, whatever the book's mark says. It therefore sets the
// state itself and does not go through ShowBook, which would look for a marked book's table in a
// file beside this one.
void CHighScoresDlg::ShowBookOfFile(const RecordBook& book)
{
    m_books = {book};
    m_nShown = 0;
    m_pBookFile.reset();
    ListBooks();
    FillList();
}

void CHighScoresDlg::ListBooks()
{
    m_comboBook->clear();
    for (const RecordBook& book : m_books)
        m_comboBook->addItem(book.strLabel);
    // A single book without a mark leaves nothing to choose or to tell apart, so the label and the
    // box are hidden. A single marked book is still named, in a box that is disabled because there
    // is no choice.
    const bool bOffered = m_books.size() > 1 || !m_books.front().strMark.empty();
    m_comboBook->setVisible(bOffered);
    m_comboBook->setEnabled(m_books.size() > 1);
    findChild<QLabel*>()->setVisible(bOffered);
}

void CHighScoresDlg::ShowBook(int nBook)
{
    // An index outside the list, such as the -1 of an empty selection, leaves the current table in
    // view.
    if (nBook < 0 || nBook >= int(m_books.size()))
        return;
    m_nShown = nBook;
    // Changes nothing when the player picked the entry, but brings the box in line when OfferBooks
    // makes the call.
    m_comboBook->setCurrentIndex(nBook);
    const std::string& mark = BookShown().strMark;
    m_pBookFile = mark.empty() ? nullptr : m_file.Beside(mark);
    FillList();
}

// Builds the table anew from the file at each call, so the list follows a change of book or a
// clearing without any further bookkeeping.
void CHighScoresDlg::FillList()
{
    HighScoreTable table(FileShown());
    const auto& entries = table.GetHighScores();

    m_listScores->clear();
    for (const auto& entry : entries) {
        // Created with the list as parent, the row is appended in the table's order and belongs to
        // the list; the clear() above deletes the rows of the previous fill.
        auto* row = new QTreeWidgetItem(m_listScores);
        row->setText(0, StoredText::ToIsolatedDisplay(entry->GetName()));
        row->setText(1, QString::number(entry->m_nScore));
        row->setText(2, QString::number(entry->m_nTurns));
        row->setText(3, CommentShown(entry->GetComment()));
        for (int i = 0; i < int(std::size(kColumns)); ++i)
            row->setTextAlignment(i, kColumns[i].alignment | Qt::AlignVCenter);
    }
}

void CHighScoresDlg::OnClearHighScores()
{
    // Two whole sentences are passed along, one with a place for the book's name, so that each can
    // be translated as a unit.
    const QString question =
        RecordBooks::ClearQuestion(BookShown(), tr("Clear every high score? This cannot be undone."),
                                   tr("Clear every high score of the %1 rules? This cannot be undone."));
    // No is the default answer, since a cleared table cannot be brought back.
    if (!m_boxes.AskYesNo(this, question, DefaultAnswer::No))
        return;
    HighScoreTable table(FileShown());
    const FileError cause = table.RemoveHighScoreFile();
    // On failure the player is told the cause and the file's name, while the rows on screen stay
    // as they were and the flag below is not set.
    if (cause != FileError::None) {
        m_boxes.Show(this, ClearFailureText(cause, QString::fromStdString(FileShown().FileName())),
                     QMessageBox::Critical);
        return;
    }
    // Set only once the file has really been removed; the list is then filled again from what is
    // left.
    m_bClearedFile = true;
    FillList();
}
