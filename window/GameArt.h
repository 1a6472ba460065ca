#pragma once

#include <QString>

// The game window's pictures, by resource path.
namespace GameArt {

inline const QString kBubble = QStringLiteral(":/res/bubble.svg");
inline const QString kBrain = QStringLiteral(":/res/brain.svg");
inline const QString kSeatComputer = QStringLiteral(":/res/seat-computer-16.svg");
inline const QString kSeatPeople = QStringLiteral(":/res/seat-people-16.svg");
inline const QString kSeatNone = QStringLiteral(":/res/seat-none-16.svg");

} // namespace GameArt
