#pragma once

#include <QString>

// The six die faces are one sheet of art, a face per element.
inline QString DieFacePicture(int value)
{
    return QStringLiteral(":/res/dice.svg#face%1").arg(value);
}
