#pragma once

#include <QDialog>
#include <QString>

#include <string>

struct DialogServices;
class IMessageBoxes;
class QLineEdit;

// Asks a human winner for a comment for the high-score table. Closed with
// Done the comment is the edit's text; closed with Esc or the close box it
// stays empty.
class CNewHighScoreDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 162, IDC_DONE = 1, IDC_COMMENT = 1015 };
    static constexpr int kMaxCommentLength = 30;

    explicit CNewHighScoreDlg(const DialogServices& services, QWidget* pParent = nullptr);
    ~CNewHighScoreDlg() override;

    QString m_strComment;
    std::string Comment() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Moves the comment between m_strComment and the edit; false when the
    // edit's text is refused, which leaves m_strComment as it was.
    bool UpdateData(bool bSaveAndValidate);

    IMessageBoxes& m_boxes;
    QLineEdit* m_pEditComment = nullptr;
};
