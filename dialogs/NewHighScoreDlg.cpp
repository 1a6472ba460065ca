/*
 * Builds the dialog from a table of rows and carries the comment between its edit and
 * m_strComment. Showing the dialog copies the string into the edit; accept copies it back and
 * closes the dialog only when UpdateData takes the text. Closing by Esc skips that copy, so
 * Comment() then returns what the string held before.
 */
#include "NewHighScoreDlg.h"

#include "ContextHelp.h"
#include "HelpTables.h"

#include "AccessibleTexts.h"
#include "DialogServices.h"
#include "MessageBoxes.h"
#include "DialogItems.h"
#include "DialogTemplate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

using Kind = DialogKind;
using D = CNewHighScoreDlg;

constexpr const char* kPrompt =
    QT_TRANSLATE_NOOP("CNewHighScoreDlg",
                      "You got a new high score!\nPlease enter a suitable comment related to your playing expertise.");

// clang-format off
constexpr DialogRow kRows[] = {
    // id                 kind              text     x  y   cx   cy
    {D::IDC_DONE,         Kind::PushButton, QT_TRANSLATE_NOOP("CNewHighScoreDlg", "&Done"), 5, 56, 50,  14},
    {DialogRow::kNoId,    Kind::StaticText, kPrompt, 7, 5,  213, 26},
    {D::IDC_COMMENT,      Kind::Edit,       "",      5, 36, 215, 14},
};
// The 30 is written out in the text, so it has to be changed together with kMaxCommentLength.
constexpr AccessibleTexts::Entry kAccessibleTexts[] = {
    {D::IDC_DONE, "",
     QT_TRANSLATE_NOOP("CNewHighScoreDlg", "Adds your result to the high-score table with this comment.")},
    {D::IDC_COMMENT, QT_TRANSLATE_NOOP("CNewHighScoreDlg", "Comment"),
     QT_TRANSLATE_NOOP("CNewHighScoreDlg", "Your comment for the high-score table, up to 30 characters.")},
};
// clang-format on

// Six units taller than first drawn: Linux fonts wrap the prompt onto a third line.
constexpr DialogTable kTable{D::IDD, 227, 77, kRows};

} // namespace

CNewHighScoreDlg::CNewHighScoreDlg(const DialogServices& services, QWidget* pParent)
    : QDialog(pParent), m_boxes(services.boxes)
{
    BuildDialog(this, QT_TR_NOOP("New High Score"), kTable);
    // Find needs the controls that BuildDialog has just made, and the edit is used from here on
    // without a null check.
    m_pEditComment = qobject_cast<QLineEdit*>(DialogItems::Find(this, IDC_COMMENT));
    m_pEditComment->setMaxLength(kMaxCommentLength);
    AccessibleTexts::Apply(this, kAccessibleTexts);

    auto* doneButton = qobject_cast<QPushButton*>(DialogItems::Find(this, IDC_DONE));
    doneButton->setDefault(true);
    connect(doneButton, &QPushButton::clicked, this, &CNewHighScoreDlg::accept);
    services.help.Attach(this, ContextMenuTable(kTable));
}

CNewHighScoreDlg::~CNewHighScoreDlg() = default;

std::string CNewHighScoreDlg::Comment() const
{
    return m_strComment.toStdString();
}

void CNewHighScoreDlg::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

void CNewHighScoreDlg::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as restoring a minimized window;
    // loading the string again then would wipe out what the user has typed.
    if (!event->spontaneous())
        UpdateData(false);
    QDialog::showEvent(event);
}

bool CNewHighScoreDlg::UpdateData(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        // Filling the edit from code sends no change signals.
        const QSignalBlocker blocker(m_pEditComment);
        m_pEditComment->setText(m_strComment);
        return true;
    }
    const QString text = m_pEditComment->text();
    if (text.size() > kMaxCommentLength) {
        // The text is left in the edit and selected, so the user can retype it at once.
        m_boxes.Show(this, tr("Please enter no more than %1 characters.").arg(kMaxCommentLength), QMessageBox::Warning);
        m_pEditComment->setFocus();
        m_pEditComment->selectAll();
        return false;
    }
    m_strComment = text;
    return true;
}
