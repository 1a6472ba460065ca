#pragma once

#include <QDialog>

#include <memory>

struct DialogServices;
class IDataFile;
class IMessageBoxes;
class QTreeWidget;

// Shows the ten entries of the high-score file and lets the user delete the
// file, after asking. Every fill and every clear goes through a table of its own, so the
// list always shows the file as it is at that moment.
class CHighScoresDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 161, IDC_EXIT = 1, IDC_SCORE_LIST = 1022, IDC_CLEAR_HIGH_SCORES = 1023 };

    // Works on "Tumbler.dat" in the current directory.
    explicit CHighScoresDlg(const DialogServices& services, QWidget* pParent = nullptr);
    // Works on the given file, which must outlive the dialog.
    CHighScoresDlg(const DialogServices& services, IDataFile* pDataFile, QWidget* pParent = nullptr);
    ~CHighScoresDlg() override;

    QTreeWidget* m_listScores = nullptr;

    void FillList();
    void OnClearHighScores();
    // True once a clear has deleted the file: a table read before it is out of date.
    bool HasClearedFile() const { return m_bClearedFile; }

private:
    void OnInitDialog();

    IMessageBoxes& m_boxes;
    std::unique_ptr<IDataFile> m_pOwnedFile;
    IDataFile& m_file;
    bool m_bClearedFile = false;
};
