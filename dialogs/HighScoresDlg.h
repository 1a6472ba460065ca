#pragma once

#include "RecordBooks.h"

#include <QDialog>

#include <memory>

struct DialogServices;
class IDataFile;
class IMessageBoxes;
class QComboBox;
class QTreeWidget;

// Shows the ten entries of the high-score file and lets the user delete the
// file, after asking. Every fill and every clear goes through a table of its own, so the
// list always shows the file as it is at that moment. Where it is offered more than the
// game's own rule book, a list chooses the book whose table is shown.
class CHighScoresDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 161, IDC_EXIT = 1, IDC_SCORE_LIST = 1022, IDC_CLEAR_HIGH_SCORES = 1023, IDC_RULE_BOOK = 1024 };

    // Works on "Tumbler.dat" in the current directory.
    explicit CHighScoresDlg(const DialogServices& services, QWidget* pParent = nullptr);
    // Works on the given file, which must outlive the dialog.
    CHighScoresDlg(const DialogServices& services, IDataFile* pDataFile, QWidget* pParent = nullptr);
    ~CHighScoresDlg() override;

    QTreeWidget* m_listScores = nullptr;
    QComboBox* m_comboBook = nullptr;

    // The books whose tables may be shown, each beside the dialog's file, that
    // of nShown first; the list is offered where there is a choice or the book
    // shown is not the game's own.
    void OfferBooks(const RecordBookList& books);
    // Names the book whose table the dialog's own file is, with no choice of another.
    void ShowBookOfFile(const RecordBook& book);
    // The book whose table is shown.
    const RecordBook& BookShown() const { return m_books[std::size_t(m_nShown)]; }

    void FillList();
    void OnClearHighScores();
    // True once a clear has deleted the file: a table read before it is out of date.
    bool HasClearedFile() const { return m_bClearedFile; }

private:
    void OnInitDialog();
    void ShowBook(int nBook);
    void ListBooks();
    IDataFile& FileShown() { return m_pBookFile ? *m_pBookFile : m_file; }

    IMessageBoxes& m_boxes;
    std::unique_ptr<IDataFile> m_pOwnedFile;
    IDataFile& m_file;
    std::vector<RecordBook> m_books{RecordBooks::Of(RuleSet{})};
    int m_nShown = 0;
    std::unique_ptr<IDataFile> m_pBookFile; // the book's shown, none for the game's own
    bool m_bClearedFile = false;
};
