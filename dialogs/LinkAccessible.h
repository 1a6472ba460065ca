#pragma once

#include <QAccessibleWidget>

class CHyperlinkLabel;

// A hyperlink label as a screen reader should find it: a link named with its
// address, which its Press action opens as a click does.
class CLinkAccessible : public QAccessibleWidget
{
public:
    // From now on every hyperlink label is seen through this interface.
    static void Install();

    explicit CLinkAccessible(CHyperlinkLabel* label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    CHyperlinkLabel* Label() const;
};
