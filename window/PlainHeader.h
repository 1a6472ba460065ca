#pragma once

#include <QHeaderView>

// A header sized in its own font. Qt sizes every section in a bold face, in
// case a section is drawn highlighted; no list of ours highlights one, and
// loading the bold face alone costs a millisecond of the game's start-up.
class CPlainHeader : public QHeaderView
{
    Q_OBJECT

public:
    CPlainHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
