#pragma once

#include "MailLink.h"
#include "WebLink.h"

#include <QDialog>

class CSvgLibrary;
struct DialogRow;
struct DialogServices;
class QRect;

// The About box: program name and version, the maker with its addresses,
// the logo and two small looping animations. Shown at start-up and from the
// Help menu; every way of closing it only closes it.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    enum { IDD = 100 };
    enum ControlId {
        IDC_OK = 1,
        IDC_LOGO_ANIMATION = 1011,
        IDC_DIE_ANIMATION = 1021,
        IDC_WEB_LINK = 1040,
        IDC_MAIL_LINK = 1041,
        IDC_LOGO = 1043,
        IDC_NAME_VERSION = 1044,
        IDC_MAKER_NAME = 1047,
        IDC_POSTAL_ADDRESS = 1048,
    };

    explicit CAboutDlg(const DialogServices& services, QWidget* pParent = nullptr);
    ~CAboutDlg() override;

protected:
    virtual bool OnInitDialog();

private:
    QWidget* CreateControl(const DialogRow& row, QRect& rect);
    QWidget* NewControl(const DialogRow& row, const QRect& rect);

    CSvgLibrary& m_library;
    CWebLink m_webLink;
    CMailLink m_mailLink;
};
